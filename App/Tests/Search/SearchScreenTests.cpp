// The search screen over the real airports, driven as a member would: typing, the typing pause on
// the test scheduler, taps. Writes PNGs of what it shows.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/UI/Home/HomeNavigator.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/Search/SearchResultCell.h"
#include "App/UI/Search/SearchViewController.h"

#include "Domain/Testing/AirportsFile.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using namespace app::testing;

class SearchScreenTests : public ScreenFixture {
protected:
    // The airport searches the services were asked for.
    std::vector<std::string> searches() const
    {
        std::vector<std::string> found;
        for (const auto& call : services->log->calls())
            if (call.rfind("airports.airports(", 0) == 0)
                found.push_back(call);
        return found;
    }
};

// "lon" over the real airports: the airports with a field that starts with the text come first, by name.
TEST_F(SearchScreenTests, SearchShowsTheRankedAirportsAfterThePauseAndOpensTheChosenOne)
{
    const auto airports = domain::testing::loadAirports(VELTORA_AIRPORTS_JSON);
    services->airports->onAirports = [&](const std::string&, bool) {
        return rx::Observable<std::vector<domain::Airport>>::just(airports);
    };
    services->airports->onAirport = [](const std::string&) { return rx::Observable<domain::Airport>::just(airport()); };
    services->airports->onTerminals = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just({terminal("LHR3", "Terminal 3"), terminal()});
    };
    services->airports->onLoungesInTerminal = [](const domain::Terminal& terminal) {
        return rx::Observable<std::vector<domain::Lounge>>::just({lounge(terminal.code() + "-L")});
    };
    services->airports->onLoungesAtAirport = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Lounge>>::just({lounge("A"), lounge("B")});
    };
    services->offers->onOffersDataAtAirport = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just({});
    };
    services->offers->onOffersDataInTerminal = services->offers->onOffersDataAtAirport;

    auto scheduler = std::make_shared<rx::TestScheduler>(0, 0.001);
    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    auto navigator = std::make_shared<app::SearchNavigator>(services, appNavigator, std::nullopt, scheduler);
    push(*navigator);
    auto& search = static_cast<app::SearchViewController&>(*stack().topViewController());
    EXPECT_FALSE(stack().isNavigationBarHidden());
    auto& field = search.searchTextFieldView().textField();
    EXPECT_TRUE(field.isFirstResponder());
    auto& table = search.tableView();
    auto* errorLabel = ui::test::findView<ui::Label>("SearchResultsErrorLabel", search.view());
    ASSERT_NE(errorLabel, nullptr);

    // The empty text of the first appearance finds nothing and shows no message.
    scheduler->advanceTo(300);
    settle();
    EXPECT_TRUE(table.isHidden());
    EXPECT_TRUE(errorLabel->isHidden());

    // Three keys within the pause: one search, for the whole text, 0.3 s after the last key.
    services->log->clear();
    ui::test::typeText(field.lineEdit(), "lon");
    scheduler->advanceTo(599);
    settle();
    EXPECT_TRUE(services->log->calls().empty()) << "nothing is searched before the pause";
    scheduler->advanceTo(600);
    settle();
    EXPECT_EQ(searches(), (std::vector<std::string>{"airports.airports(lon,false)"}));
    ASSERT_FALSE(table.isHidden());
    EXPECT_TRUE(errorLabel->isHidden());
    const auto shown = rows<app::SearchResultCell>(table, [](app::SearchResultCell& cell) {
        return cell.searchResult()->identifier + " " + cell.searchResult()->title;
    });
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"GGG East Texas Regional Airport", "LDB Governador Jos\u00e9 Richa Airport",
                                        "YXU London Airport", "BQH London Biggin Hill Airport",
                                        "LCY London City Airport"}));
    screenshot("search-lon");

    // Choosing Heathrow records the choice and opens its terminals.
    analytics.clear();
    int heathrow = -1;
    for (const auto& path : table.indexPathsForVisibleItems()) {
        auto* cell = dynamic_cast<app::SearchResultCell*>(table.cellForRow(path));
        if (cell->searchResult()->identifier == "LHR")
            heathrow = path.row;
    }
    ASSERT_GE(heathrow, 0);
    ui::test::tap(table.cellForRow(ui::IndexPath{heathrow, 0}));
    settle();
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());
    EXPECT_EQ(analytics.events(),
              (std::vector<std::string>{"search:action=airportSearch,category=UI_airport_name,label=LHR / London "
                                        "Heathrow Airport / London, United Kingdom"}));
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"terminalsList LHR"}));

    // Covered by another screen and back: the keyboard comes back, the bar's shadow was cleared,
    // and the same text is searched again after the pause.
    stack().pushViewController(std::make_shared<ui::ViewController>(), false);
    settle();
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(app::shadowAlpha(*stack().navigationBar()), 0);
    services->log->clear();
    stack().popViewController(false);
    settle();
    EXPECT_TRUE(field.isFirstResponder());
    scheduler->advanceTo(900);
    settle();
    EXPECT_EQ(searches(), (std::vector<std::string>{"airports.airports(lon,false)"}));

    // A tap on the results' header puts the keyboard away.
    ui::test::tap(table.tableHeaderView());
    EXPECT_FALSE(field.isFirstResponder());
    field.becomeFirstResponder();

    // A text that matches nothing hides the table and says so.
    field.setText("");
    ui::test::typeText(field.lineEdit(), "qqxz");
    scheduler->advanceTo(1300);
    settle();
    EXPECT_TRUE(table.isHidden());
    EXPECT_FALSE(errorLabel->isHidden());
    EXPECT_EQ(errorLabel->text(), app::formatted(app::localized("SearchResultsErrorMessage"), {"qqxz"}));
    screenshot("search-no-results");

    // Leaving the screen hides the keyboard, and the home screen hides the bar again.
    const auto popped = stack().popViewController(false);
    settle();
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_TRUE(stack().isNavigationBarHidden());
}

}  // namespace
