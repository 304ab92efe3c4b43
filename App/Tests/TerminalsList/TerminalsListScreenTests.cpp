// The terminals list in the app's navigation controller on Qt's offscreen platform. Writes PNGs.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Home/HomeNavigator.h"
#include "App/UI/TerminalsList/TerminalsListCell.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

using TerminalsListScreenTests = ScreenFixture;

TEST_F(TerminalsListScreenTests, TerminalsListShowsTheAirportAndItsTerminalsWithBenefitsAndOpensATappedOne)
{
    const domain::Airport heathrow("LHR", "London Heathrow Airport", "London", "United Kingdom", true, true);
    const std::vector<domain::Terminal> terminals{terminal("LHR2", "Terminal 2"), terminal("LHR3", "Terminal 3"),
                                                  terminal("LHR5", "Terminal 5")};
    // Every airport gets the same three terminals. They are captured by reference, so the lambdas
    // read the test's vector while it lives.
    services->airports->onTerminals = [&](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just(terminals);
    };
    // Looks the code up in that list; an unknown code gets an observable that never emits.
    services->airports->onTerminal = [&](const std::string& code) {
        for (const auto& terminal : terminals)
            if (terminal.code() == code)
                return rx::Observable<domain::Terminal>::just(terminal);
        return rx::Observable<domain::Terminal>::never();
    };
    // Terminal 3 gets no lounges, and the others one lounge named after their code (LHR5 gets
    // LHR5-L). With no offers either, Terminal 3 has no benefits and is expected to get no row.
    services->airports->onLoungesInTerminal = [](const domain::Terminal& terminal) {
        if (terminal.code() == "LHR3")
            return rx::Observable<std::vector<domain::Lounge>>::just({});
        return rx::Observable<std::vector<domain::Lounge>>::just({lounge(terminal.code() + "-L")});
    };
    services->offers->onOffersDataInTerminal = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just({});
    };

    // The home screen becomes the stack's root, so the terminals list is pushed over it as in the
    // app.
    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    auto navigator = std::make_shared<app::TerminalsListNavigator>(services, appNavigator, heathrow);
    push(*navigator);
    auto* screen = stack().topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("TerminalsListTableView", screen);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ui::test::findView<ui::Label>("airportLabel", screen)->text(), "London Heathrow Airport");
    EXPECT_EQ(ui::test::findView<ui::Label>("cityAndCountryLabel", screen)->text(), "London, United Kingdom");
    // The header's height equals what it asks for at the table's width, so it was laid out for
    // that width.
    EXPECT_EQ(table->tableHeaderView()->height(), table->tableHeaderView()->heightForWidth(table->width()));
    // Terminal 3 is absent, matching the lounge set-up above; rows are compared top first.
    EXPECT_EQ(rows<app::TerminalsListCell>(*table,
                                           [](app::TerminalsListCell& cell) {
                                               return cell.terminalTitleLabel().attributedText()->string();
                                           }),
              (std::vector<std::string>{"Terminal 2", "Terminal 5"}));
    screenshot("terminals-list");

    // The tapped cell is Terminal 5's, as the recorded scene naming its lounge LHR5-L shows.
    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    // The tap leaves no row selected.
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"loungeDetails LHR5-L"}));
}

// No terminal: the header alone, grown to the lines a long name wraps onto.
TEST_F(TerminalsListScreenTests, TerminalsListOfALongNamedAirportWithoutTerminalsShowsTheWholeHeaderAlone)
{
    const domain::Airport ezeiza("EZE", "Aeropuerto Internacional Ministro Pistarini de Ezeiza", "Buenos Aires",
                                 "Argentina", true, true);
    services->airports->onTerminals = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just({});
    };
    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    auto navigator = std::make_shared<app::TerminalsListNavigator>(services, appNavigator, ezeiza);
    push(*navigator);
    auto* screen = stack().topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("TerminalsListTableView", screen);
    ASSERT_NE(table, nullptr);
    auto* name = ui::test::findView<ui::Label>("airportLabel", screen);
    // The name's height on one line, measured at a width too wide for it to wrap.
    const int oneLine = name->heightForWidth(10'000);
    EXPECT_GT(name->height(), oneLine) << "the name wraps";
    // The header is 8 above the name, the wrapped name, 4, 22, and 24 below; a name 40 points tall
    // gives 8 + 40 + 4 + 22 + 24 = 98.
    EXPECT_EQ(table->tableHeaderView()->height(), 8 + name->height() + 4 + 22 + 24);
    // geometry().bottom() is the label's last pixel row, so adding 1 gives its lower edge, and 24
    // points remain below it.
    EXPECT_EQ(ui::test::findView<ui::Label>("cityAndCountryLabel", screen)->geometry().bottom() + 1 + 24,
              table->tableHeaderView()->height());
    // With no terminals the table has no rows at all.
    EXPECT_TRUE(table->indexPathsForVisibleItems().empty());
    screenshot("terminals-list-long-name");
}

}  // namespace
