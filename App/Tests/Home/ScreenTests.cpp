// The home, search and terminals-list screens in a window on Qt's offscreen platform, driven as a
// member would: taps, typing, the typing pause on the test scheduler. Each writes a PNG of itself.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/UI/Home/HomeNavigator.h"
#include "App/UI/Home/HomeViewController.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/Search/SearchResultCell.h"
#include "App/UI/Search/SearchViewController.h"
#include "App/UI/TerminalsList/TerminalsListCell.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"

#include "Domain/Testing/AirportsFile.h"
#include "Domain/Testing/FakeServices.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <filesystem>

namespace {

using namespace app::testing;

// A fixture for screen tests: a navigation stack in a window, fake services, a scene recorder and
// analytics. Helpers show a root, push a navigator's screen, write pictures and read rows or
// searches.
class ScreenTests : public ui::test::UITest {
protected:
    void TearDown() override
    {
        // The stack goes first, then pending animations are run to their end, then the window,
        // with the base teardown last.
        stack.reset();
        ui::Animation::finishAll();
        window.reset();
        ui::test::UITest::TearDown();
    }

    ui::NavigationController& show(std::shared_ptr<ui::ViewController> root)
    {
        // Each call replaces the stack and the window. Settling before returning lets layout and
        // pending work finish, so a test can read geometry at once.
        stack = std::make_shared<ui::NavigationController>(std::move(root));
        window = std::make_unique<ui::Window>();
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        settle();
        return *stack;
    }
    void push(app::ScreenNavigatorType& navigator)
    {
        // Pushed without animation and settled, so the new screen is on top and laid out when push
        // returns.
        stack->pushViewController(navigator.start(), false);
        settle();
    }
    void screenshot(const std::string& name)
    {
        // The folder is made if absent, and the whole window is written as name.png; a failed
        // write fails the test.
        std::filesystem::create_directories(VELTORA_SCREENSHOT_DIR);
        EXPECT_TRUE(ui::test::writePNG(window.get(), std::string(VELTORA_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // The rows on screen, top first, as the text of each row's first label.
    template <class Cell, class Text>
    std::vector<std::string> rows(ui::TableView& table, Text text)
    {
        std::vector<std::string> shown;
        auto paths = table.indexPathsForVisibleItems();
        // Index paths are sorted so rows read top first, whatever order the table returns them in.
        // Each visible row must be of the given cell type.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths)
            shown.push_back(text(*dynamic_cast<Cell*>(table.cellForRow(path))));
        return shown;
    }

    // The airport searches the services were asked for.
    std::vector<std::string> searches() const
    {
        std::vector<std::string> found;
        // rfind from position 0 only matches at the start, so this keeps log entries that begin
        // with the airport-search prefix.
        for (const auto& call : services->log->calls())
            if (call.rfind("airports.airports(", 0) == 0)
                found.push_back(call);
        return found;
    }

    AppTables tables;
    AnalyticsRecorder analytics;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(ScreenTests, HomeBoxKeepsItsWidthRuleOnEveryScreen)
{
    const std::pair<double, double> cases[] = {{375, 327}, {414, 327}, {390, 327}, {320, 272}};
    for (const auto& [screen, box] : cases)
        EXPECT_EQ(app::HomeViewController::searchWidth(screen), box) << screen;
}

TEST_F(ScreenTests, HomeOpensTheSearchAndTheSignInAndHidesTheFooterWhileSignedIn)
{
    auto navigator = std::make_shared<app::HomeNavigator>(services, appNavigator);
    auto& navigation = show(navigator->start());
    EXPECT_TRUE(navigation.isNavigationBarHidden());
    auto* home = navigation.topViewController()->view();
    auto* punchline = ui::test::findView<ui::Label>("homePunchLine", home);
    ASSERT_NE(punchline, nullptr);
    ASSERT_TRUE(punchline->attributedText());
    EXPECT_EQ(punchline->attributedText()->string(), app::localized("home.punchline"));
    auto* searchButton = ui::test::findView<ui::Button>("searchButton", home);
    ASSERT_NE(searchButton, nullptr);
    // The box sits in the middle: 327 wide on a 390-point screen, the punch line as wide above it.
    const QRect box = searchButton->parentWidget()->geometry();
    EXPECT_EQ(box.width(), 327);
    EXPECT_NEAR(box.center().y(), home->height() / 2, 1);
    EXPECT_EQ(punchline->geometry().width(), 327);
    EXPECT_EQ(punchline->geometry().bottom() + 1 + 16, box.top());
    auto& controller = static_cast<app::HomeViewController&>(*navigation.topViewController());
    auto& footer = controller.footerView();
    EXPECT_TRUE(footer.isVisible());
    EXPECT_EQ(footer.loginButton().currentAttributedTitle().value_or(ui::AttributedString()).string(), "SIGN IN");
    screenshot("home");

    ui::test::tap(searchButton);
    ui::test::tap(&footer.loginButton());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"search", "login"}));
    EXPECT_EQ(analytics.events().front(), "screenView:screen_name=HOME");

    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    EXPECT_TRUE(footer.isHidden());
    services->authentication->state.onNext(domain::AuthenticationState::sessionExpired());
    EXPECT_FALSE(footer.isHidden());
}

// "lon" over the real airports: the airports with a field that starts with the text come first, by name.
TEST_F(ScreenTests, SearchShowsTheRankedAirportsAfterThePauseAndOpensTheChosenOne)
{
    const auto airports = domain::testing::loadAirports(VELTORA_AIRPORTS_JSON);
    // The fake returns the whole loaded list for any text and flag, so the order shown comes from
    // the screen's own ranking.
    services->airports->onAirports = [&](const std::string&, bool) {
        return rx::Observable<std::vector<domain::Airport>>::just(airports);
    };
    // Every single-airport lookup answers with the same fixed airport.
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
    // Terminal offers use the same handler as airport offers, so both are empty.
    services->offers->onOffersDataInTerminal = services->offers->onOffersDataAtAirport;

    auto scheduler = std::make_shared<rx::TestScheduler>(0, 0.001);
    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    // The test scheduler is handed to the search, so its typing pause runs on the test's clock.
    auto navigator = std::make_shared<app::SearchNavigator>(services, appNavigator, std::nullopt, scheduler);
    push(*navigator);
    auto& search = static_cast<app::SearchViewController&>(*stack->topViewController());
    EXPECT_FALSE(stack->isNavigationBarHidden());
    auto& field = search.searchTextFieldView().textField();
    // The pushed search screen gives its field the keyboard at once.
    EXPECT_TRUE(field.isFirstResponder());
    auto& table = search.tableView();
    auto* errorLabel = ui::test::findView<ui::Label>("SearchResultsErrorLabel", search.view());
    ASSERT_NE(errorLabel, nullptr);

    // The empty text of the first appearance finds nothing and shows no message.
    scheduler->advanceTo(300);
    // The clock now stands at 300, past the pause after the empty first text; the table and the
    // message both stay hidden.
    settle();
    EXPECT_TRUE(table.isHidden());
    EXPECT_TRUE(errorLabel->isHidden());

    // Three keys within the pause: one search, for the whole text, 0.3 s after the last key.
    services->log->clear();
    // Three keys typed at clock 300; their pause ends at 600.
    ui::test::typeText(field.lineEdit(), "lon");
    // At 599 the pause has not ended and nothing has been searched.
    scheduler->advanceTo(599);
    settle();
    EXPECT_TRUE(services->log->calls().empty()) << "nothing is searched before the pause";
    scheduler->advanceTo(600);
    settle();
    // At 600 exactly one search runs, for the whole text, with the flag false.
    EXPECT_EQ(searches(), (std::vector<std::string>{"airports.airports(lon,false)"}));
    ASSERT_FALSE(table.isHidden());
    EXPECT_TRUE(errorLabel->isHidden());
    const auto shown = rows<app::SearchResultCell>(table, [](app::SearchResultCell& cell) {
        return cell.searchResult()->identifier + " " + cell.searchResult()->title;
    });
    // Only the first five rows are compared; each reads as identifier, space, title.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"GGG East Texas Regional Airport", "LDB Governador Jos\u00e9 Richa Airport",
                                        "YXU London Airport", "BQH London Biggin Hill Airport",
                                        "LCY London City Airport"}));
    screenshot("search-lon");

    // Choosing Heathrow records the choice and opens its terminals.
    analytics.clear();
    // The airport's row is found among the visible rows; -1 remains when it is not on screen.
    int heathrow = -1;
    for (const auto& path : table.indexPathsForVisibleItems()) {
        auto* cell = dynamic_cast<app::SearchResultCell*>(table.cellForRow(path));
        if (cell->searchResult()->identifier == "LHR")
            heathrow = path.row;
    }
    ASSERT_GE(heathrow, 0);
    ui::test::tap(table.cellForRow(ui::IndexPath{heathrow, 0}));
    settle();
    // The tap leaves no row selected, sends one search event labelled with the airport, and asks
    // for its terminals list.
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());
    EXPECT_EQ(analytics.events(),
              (std::vector<std::string>{"search:action=airportSearch,category=UI_airport_name,label=LHR / London "
                                        "Heathrow Airport / London, United Kingdom"}));
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"terminalsList LHR"}));

    // Covered by another screen and back: the keyboard comes back, the bar's shadow was cleared,
    // and the same text is searched again after the pause.
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    settle();
    // Covering the search takes the keyboard away, and the bar shadow is cleared.
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(app::shadowAlpha(*stack->navigationBar()), 0);
    // The log is cleared before going back, so only the repeat search is counted.
    services->log->clear();
    stack->popViewController(false);
    settle();
    EXPECT_TRUE(field.isFirstResponder());
    scheduler->advanceTo(900);
    settle();
    // Back on top the field regains the keyboard, and by 900 the same text has been searched
    // exactly once more.
    EXPECT_EQ(searches(), (std::vector<std::string>{"airports.airports(lon,false)"}));

    // A tap on the results' header puts the keyboard away.
    ui::test::tap(table.tableHeaderView());
    // A tap on the table header removes the keyboard; the next line gives it back for typing.
    EXPECT_FALSE(field.isFirstResponder());
    field.becomeFirstResponder();

    // A text that matches nothing hides the table and says so.
    field.setText("");
    ui::test::typeText(field.lineEdit(), "qqxz");
    // 1300 is past the pause after the new text, so that text has been searched.
    scheduler->advanceTo(1300);
    settle();
    EXPECT_TRUE(table.isHidden());
    EXPECT_FALSE(errorLabel->isHidden());
    // The message is the localized template filled with the typed text.
    EXPECT_EQ(errorLabel->text(), app::formatted(app::localized("SearchResultsErrorMessage"), {"qqxz"}));
    screenshot("search-no-results");

    // Leaving the screen hides the keyboard, and the home screen hides the bar again.
    const auto popped = stack->popViewController(false);
    settle();
    EXPECT_FALSE(field.isFirstResponder());
    // Once the search screen is popped, its field loses the keyboard and the home screen hides the
    // bar again.
    EXPECT_TRUE(stack->isNavigationBarHidden());
}

TEST_F(ScreenTests, TerminalsListShowsTheAirportAndItsTerminalsWithBenefitsAndOpensATappedOne)
{
    // The airport is built directly, and its screen is pushed without going through the search.
    const domain::Airport heathrow("LHR", "London Heathrow Airport", "London", "United Kingdom", true, true);
    const std::vector<domain::Terminal> terminals{terminal("LHR2", "Terminal 2"), terminal("LHR3", "Terminal 3"),
                                                  terminal("LHR5", "Terminal 5")};
    services->airports->onTerminals = [&](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just(terminals);
    };
    // A terminal code not in the list gives a stream that never emits.
    services->airports->onTerminal = [&](const std::string& code) {
        for (const auto& terminal : terminals)
            if (terminal.code() == code)
                return rx::Observable<domain::Terminal>::just(terminal);
        return rx::Observable<domain::Terminal>::never();
    };
    // Terminal 3 has no lounges; the rest each have one lounge whose code is the terminal code
    // plus "-L".
    services->airports->onLoungesInTerminal = [](const domain::Terminal& terminal) {
        if (terminal.code() == "LHR3")
            return rx::Observable<std::vector<domain::Lounge>>::just({});
        return rx::Observable<std::vector<domain::Lounge>>::just({lounge(terminal.code() + "-L")});
    };
    services->offers->onOffersDataInTerminal = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just({});
    };

    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    // Reached from the search, which shows the bar.
    stack->setNavigationBarHidden(false);
    auto navigator = std::make_shared<app::TerminalsListNavigator>(services, appNavigator, heathrow);
    push(*navigator);
    auto* screen = stack->topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("TerminalsListTableView", screen);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ui::test::findView<ui::Label>("airportLabel", screen)->text(), "London Heathrow Airport");
    EXPECT_EQ(ui::test::findView<ui::Label>("cityAndCountryLabel", screen)->text(), "London, United Kingdom");
    // The header is sized to the height it asks for at the table's width.
    EXPECT_EQ(table->tableHeaderView()->height(), table->tableHeaderView()->heightForWidth(table->width()));
    // Terminal 3, which has no lounges, is left out, so two rows remain.
    EXPECT_EQ(rows<app::TerminalsListCell>(*table,
                                           [](app::TerminalsListCell& cell) {
                                               return cell.terminalTitleLabel().attributedText()->string();
                                           }),
              (std::vector<std::string>{"Terminal 2", "Terminal 5"}));
    screenshot("terminals-list");

    // Row 1 is Terminal 5; its one lounge, LHR5-L, is opened and the row is not left selected.
    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"loungeDetails LHR5-L"}));
}

// No terminal: the header alone, grown to the lines a long name wraps onto.
TEST_F(ScreenTests, TerminalsListOfALongNamedAirportWithoutTerminalsShowsTheWholeHeaderAlone)
{
    const domain::Airport ezeiza("EZE", "Aeropuerto Internacional Ministro Pistarini de Ezeiza", "Buenos Aires",
                                 "Argentina", true, true);
    // The airport has no terminals, so the table shows only its header.
    services->airports->onTerminals = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just({});
    };
    auto home = std::make_shared<app::HomeNavigator>(services, appNavigator);
    show(home->start());
    stack->setNavigationBarHidden(false);
    auto navigator = std::make_shared<app::TerminalsListNavigator>(services, appNavigator, ezeiza);
    push(*navigator);
    auto* screen = stack->topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("TerminalsListTableView", screen);
    ASSERT_NE(table, nullptr);
    auto* name = ui::test::findView<ui::Label>("airportLabel", screen);
    // At a 10,000-point width the name fits on one line; the shown name must be taller, so it
    // wraps.
    const int oneLine = name->heightForWidth(10'000);
    EXPECT_GT(name->height(), oneLine) << "the name wraps";
    // The header height is the sum the test builds: 8, the wrapped name's height, 4, 22 and 24.
    EXPECT_EQ(table->tableHeaderView()->height(), 8 + name->height() + 4 + 22 + 24);
    // The city and country label ends 24 points above the header's bottom edge.
    EXPECT_EQ(ui::test::findView<ui::Label>("cityAndCountryLabel", screen)->geometry().bottom() + 1 + 24,
              table->tableHeaderView()->height());
    // With no terminals there are no rows under the header.
    EXPECT_TRUE(table->indexPathsForVisibleItems().empty());
    screenshot("terminals-list-long-name");
}

}  // namespace
