// The tab bar: which stacks it shows, places against tabs, taps, and the tab half of the
// application navigator.
#include "App/Tests/Navigator/NavigatorFixture.h"

#include "App/Shared/UI/Styles/Images.h"
#include "App/UI/Router/TabBarController.h"

#include "PhoneUI/Views/TabBar.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using app::Tab;
using app::TabBarController;
using namespace app::testing;

// Records each selection and reselection as text, carrying the number the controller reports.
struct RecordingDelegate final : app::TabBarControllerDelegate {
    void didSelectTab(int at) override { calls.push_back("select " + std::to_string(at)); }
    void didReSelectTab(int at) override { calls.push_back("reselect " + std::to_string(at)); }
    std::vector<std::string> calls;
};

// Authentication whose answer the test flips between calls; the updates stream emits only the
// value held when it is subscribed.
struct FixedAuthentication final : domain::IsUserAuthenticatedUseCaseType {
    bool isAuthenticated() const override { return signedIn; }
    rx::Observable<bool> isAuthenticatedUpdates() const override { return rx::Observable<bool>::just(signedIn); }
    bool signedIn = false;
};

// A tab bar controller over four plain stacks, whose card flag the test sends.
class TabBarTest : public ui::test::UITest {
protected:
    // Four plain stacks in tab order home, card, help, account; the card flag comes from
    // userHasDMC, so no stack is shown until a test sends a value.
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        for (int i = 0; i < 4; ++i)
            stacks.push_back(std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()));
        domain::UserProfileUseCase profile(services.authentication);
        profile.setUserHasDMC(userHasDMC.asObservable());
        controller = std::make_shared<TabBarController>(stacks, profile, authentication);
        // The test keeps the only strong reference to this delegate and drops it in one test,
        // after which taps must report nowhere.
        controller->setTabBarDelegate(delegate);
        window = std::make_unique<ui::Window>();
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        ui::test::processEvents();
    }
    void TearDown() override
    {
        // The window goes before the controller it shows as its root.
        window.reset();
        controller.reset();
        ui::test::UITest::TearDown();
    }

    domain::testing::FakeServicesProvider services;
    rx::PublishSubject<bool> userHasDMC;
    std::shared_ptr<FixedAuthentication> authentication = std::make_shared<FixedAuthentication>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::vector<std::shared_ptr<ui::ViewController>> stacks;
    std::shared_ptr<TabBarController> controller;
    std::unique_ptr<ui::Window> window;
};

}  // namespace

TEST(TabPositionTests, PlacesAndTabsConvertByWhetherTheCardTabIsShown)
{
    struct Case {
        int tab;
        std::optional<std::size_t> shown, hidden;
    };
    // Each row is a tab's raw value, its place with the card tab shown and its place with it
    // hidden: card has no place when hidden, while help and account move down one.
    const Case cases[] = {{0, 0, 0}, {1, 1, std::nullopt}, {2, 2, 1}, {3, 3, 2}};
    for (const auto& [tab, shown, hidden] : cases) {
        EXPECT_EQ(TabBarController::position(tab, true), shown) << tab;
        EXPECT_EQ(TabBarController::position(tab, false), hidden) << tab;
        // Every row has a place when shown, so this converts each place back to its tab.
        EXPECT_EQ(TabBarController::tabRawValue(*shown, true), tab);
        if (hidden) {
            EXPECT_EQ(TabBarController::tabRawValue(*hidden, false), tab);
        }
    }
}

TEST_F(TabBarTest, ShowsNoStackUntilTheCardFlagThenFourOrThreeStacks)
{
    // No stack is shown until the first card flag arrives.
    EXPECT_TRUE(controller->viewControllers().empty());
    userHasDMC.onNext(true);
    EXPECT_EQ(controller->viewControllers(), stacks);
    EXPECT_TRUE(controller->isDMCVisible());
    // Hiding the card tab drops only its stack and keeps the other three in order.
    userHasDMC.onNext(false);
    EXPECT_EQ(controller->viewControllers(),
              (std::vector<std::shared_ptr<ui::ViewController>>{stacks[0], stacks[2], stacks[3]}));
    EXPECT_FALSE(controller->isDMCVisible());
    userHasDMC.onNext(true);
    EXPECT_EQ(controller->viewControllers().size(), 4u);

    // A failing flag hides the card tab for good.
    userHasDMC.onError(std::make_exception_ptr(std::runtime_error("profile")));
    EXPECT_EQ(controller->viewControllers().size(), 3u);
    EXPECT_TRUE(delegate->calls.empty());  // changes of the shown stacks are not reported
}

TEST_F(TabBarTest, TapsReportTabsNotPlacesAndASecondTapReselects)
{
    // With the card tab hidden, place 1 is help (raw 2) and place 2 is account (raw 3), so the
    // delegate hears raw values, and a second tap on place 2 reselects 3.
    userHasDMC.onNext(false);
    controller->tabBar()->tapItem(1);
    controller->tabBar()->tapItem(2);
    controller->tabBar()->tapItem(2);
    controller->tabBar()->tapItem(0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"select 2", "select 3", "reselect 3", "select 0"}));

    delegate->calls.clear();
    userHasDMC.onNext(true);
    // With the card tab shown, places and raw values are the same.
    for (std::size_t position : {1u, 2u, 3u, 3u})
        controller->tabBar()->tapItem(position);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"select 1", "select 2", "select 3", "reselect 3"}));

    delegate.reset();  // a delegate that is gone hears nothing, and nothing fails
    controller->tabBar()->tapItem(0);
    // With no delegate left, the tap still selects place 0.
    EXPECT_EQ(controller->selectedIndex(), 0u);
}

TEST_F(TabBarTest, AppearingMovesOnlyASignedOutMemberOffTheCardStack)
{
    userHasDMC.onNext(true);
    // The card tab is selected; a signed-in member stays there when the view appears.
    controller->setSelectedIndex(1);
    authentication->signedIn = true;
    controller->viewWillAppear(false);
    EXPECT_EQ(controller->selectedIndex(), 1u);

    authentication->signedIn = false;
    controller->viewWillAppear(false);
    // Signed out, appearing moves the selection to home and reports it as select 0.
    EXPECT_EQ(controller->selectedIndex(), 0u);
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"select 0"});

    // The help stack in the card tab's place is not the card stack.
    delegate->calls.clear();
    // With the card tab hidden, place 1 holds help, so it stays selected and nothing is reported.
    userHasDMC.onNext(false);
    controller->setSelectedIndex(1);
    controller->viewWillAppear(false);
    EXPECT_EQ(controller->selectedIndex(), 1u);
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(NavigatorTest, TabsCarryTheirImagesAndUpperCasedTitlesThatFollowTheLanguage)
{
    // Signed in here, so all four tab items are shown.
    signIn(true);
    auto& navigator = makeNavigator();
    const auto& items = navigator.tabBarController()->tabBar()->items();
    ASSERT_EQ(items.size(), 4u);
    const std::pair<std::optional<ui::Image>, std::string> expected[] = {
        {app::UIImage::VT::homeTab(), "HOME"},
        {app::UIImage::VT::myCardTab(), "MY CARD"},
        {app::UIImage::VT::helpTab(), "HELP"},
        {app::UIImage::VT::profileTab(), "ACCOUNT"},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->image(), expected[i].first) << i;
        EXPECT_EQ(items[i]->title(), expected[i].second) << i;
        // No item has a selected image.
        EXPECT_EQ(items[i]->selectedImage(), std::nullopt) << i;
    }
    const auto homeRoot = stack(Tab::home)->viewControllers().front();

    // Language xx has no table, so titles become the upper-cased keys; the same items change in
    // place and the home stack keeps its root.
    tables->localize().setCurrentLanguage("xx");  // no table: the keys themselves
    EXPECT_EQ(items[0]->title(), "TABBARHOME");
    EXPECT_EQ(items[3]->title(), "TABBARACCOUNT");
    EXPECT_EQ(stack(Tab::home)->viewControllers().front(), homeRoot);  // nothing rebuilt
}

TEST_F(NavigatorTest, TapsPublishTabsAndASecondTapPopsTheStackToItsRoot)
{
    auto& navigator = makeNavigator();  // signed out: home, help, account
    // The recording starts with home, the tab selected at first, and then takes every tap,
    // reselects too.
    const auto tabs = rx::testing::record(navigator.currentlySelectedTab());

    // Signed out, place 2 is account; each search navigation pushes onto it, making three
    // controllers.
    tapTab(2);
    navigator.navigate(app::Scene::search());
    navigator.navigate(app::Scene::search());
    ASSERT_EQ(stack(Tab::account)->viewControllers().size(), 3u);
    // A second tap on the selected tab pops its stack to the root and publishes account again.
    tapTab(2);
    EXPECT_EQ(stack(Tab::account)->viewControllers().size(), 1u);
    // Place 1 is help while the card tab is hidden.
    tapTab(1);
    tapTab(0);
    EXPECT_EQ(tabs->elements, (std::vector<Tab>{Tab::home, Tab::account, Tab::account, Tab::help, Tab::home}));
}

TEST_F(NavigatorTest, PopTabsToRootPopsEveryShownListedStackAndSkipsTheHiddenCard)
{
    signIn(true);
    auto& navigator = makeNavigator();
    const auto card = stack(Tab::card);
    // Pushes one controller onto each shown stack; stack() gives null for a hidden tab, which is
    // skipped.
    auto fill = [&] {
        for (Tab tab : app::allTabs) {
            if (auto tabStack = stack(tab))
                tabStack->pushViewController(std::make_shared<ui::ViewController>(), false);
        }
    };
    fill();
    // Signing out hides the card tab, but its stack keeps both controllers, as the card check
    // below shows.
    signOut();  // the card tab hides, with what its stack holds
    ASSERT_EQ(stack(Tab::card), nullptr);
    // Card is listed but hidden and so skipped; account is not listed and keeps its pushed
    // controller.
    navigator.popTabsToRoot({Tab::home, Tab::card, Tab::help});
    EXPECT_EQ(stack(Tab::home)->viewControllers().size(), 1u);
    EXPECT_EQ(stack(Tab::help)->viewControllers().size(), 1u);
    EXPECT_EQ(stack(Tab::account)->viewControllers().size(), 2u);
    EXPECT_EQ(card->viewControllers().size(), 2u);

    // With every tab listed, account now goes back to its root too.
    navigator.popTabsToRoot({app::allTabs.begin(), app::allTabs.end()});
    EXPECT_EQ(stack(Tab::account)->viewControllers().size(), 1u);
}
