/*
 * Tests the splash screen that a RootViewController puts up and takes down as LoadingState values
 * arrive. The fixture feeds states through a variable, moves a test scheduler in tenths of a
 * second, and records each LoadingViewState the root emits together with the virtual time it came
 * at. set() always moves the clock before changing the state, so each recorded time is the time
 * passed to set. The tests check where the splash sits, when it closes, how its activity indicator
 * fades, what late subscribers get, and that a wait outliving the root records nothing.
 */
#include "App/UI/Loading/LoadingViewController.h"
#include "App/UI/Root/RootViewController.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/ActivityIndicator.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using S = LoadingViewState;

// Virtual time in tenths of a second.
class SplashTests : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::installQtMainLoop();
        // The root runs its delays on the fixture's test scheduler, so every hold and fade is
        // timed in virtual ticks.
        root = RootViewController::make(std::make_shared<ui::TabBarController>(), state.asObservable(), scheduler);
        // Each emitted view state is stored with the scheduler's clock at that moment; the tests
        // compare these pairs with their expected lists.
        root->loadingViewState()
            .subscribe([this](LoadingViewState s) { recorded.push_back({scheduler->clock(), s}); })
            .disposed(bag);
    }
    void TearDown() override
    {
        // Disposing the subscriptions first means states emitted while the root is torn down are
        // not added to `recorded`.
        bag = rx::DisposeBag();
        window.reset();
        root.reset();
        // Runs the delays still pending, which hold the splash, so that everything ends here.
        scheduler->start();
        // Animations and queued events left after the scheduler run are settled before the base
        // teardown.
        ui::Animation::finishAll();
        ui::test::processEvents();
        ui::test::UITest::TearDown();
    }

    void showWindow()
    {
        window = std::make_unique<ui::Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // Sets the state at `time` (tenths of a second).
    void set(rx::TestTime time, LoadingState value)
    {
        // Moving the clock first runs every delay due by `time`, so the change is stamped with
        // `time`: set(30, completed) records willDisappear at 30.
        scheduler->advanceTo(time);
        state.setValue(value);
        ui::test::processEvents();
    }
    ui::View* splash() const
    {
        // Before showWindow there is no window, so the search falls back to the root's own view,
        // where the launch splash lives.
        return ui::test::findView<ui::View>("splashScreenView", window ? static_cast<QWidget*>(window.get())
                                                                       : static_cast<QWidget*>(root->view()));
    }
    ui::ActivityIndicator* indicator() const
    {
        // Returns the first direct subview that is an activity indicator, or nullptr when there is
        // none; splash() must find a splash.
        for (auto* child : splash()->subviews()) {
            if (auto* found = dynamic_cast<ui::ActivityIndicator*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>(0, 0.1, false);
    // The state starts pending, which is why the launch splash is already up before any set call.
    rx::Variable<LoadingState> state{LoadingState::pending};
    std::shared_ptr<RootViewController> root;
    std::unique_ptr<ui::Window> window;
    std::vector<std::pair<rx::TestTime, LoadingViewState>> recorded;
    rx::DisposeBag bag;
};

TEST_F(SplashTests, LaunchSplashCoversTheRootAndClosesOneSecondAfterCompletionWithAFade)
{
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->superview(), root->view());
    EXPECT_TRUE(splash()->isPinnedToSuperview());
    EXPECT_TRUE(recorded.empty()) << "the first splash is up before anyone subscribes";

    showWindow();
    set(10, LoadingState::loading);
    set(30, LoadingState::completed);
    // Completion came at 30, so the close is due ten ticks later, at 40; at 39 it has not begun.
    scheduler->advanceTo(39);
    EXPECT_EQ(splash()->alpha(), 1.0) << "still fully shown before the second has passed";
    scheduler->advanceTo(40);
    ASSERT_NE(splash(), nullptr) << "fading";
    // The splash stays in the tree while it fades and only leaves once its animation is finished.
    ui::Animation::finishAll();
    EXPECT_EQ(splash(), nullptr);

    set(100, LoadingState::pending);
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->superview(), window.get()) << "later splashes cover the key window";

    // didDisappear is stamped 40, when the fade starts, because finishing animations does not move
    // the clock; both appear states at 100 come with no delay.
    const std::vector<std::pair<rx::TestTime, S>> expected = {
        {30, S::willDisappear}, {40, S::didDisappear}, {100, S::willAppear}, {100, S::didAppear}};
    EXPECT_EQ(recorded, expected);
}

TEST_F(SplashTests, RepeatedAndOverlappingStatesFollowTheCloseRules)
{
    showWindow();
    set(10, LoadingState::completed);
    set(11, LoadingState::completed); // dropped as a repeat
    set(15, LoadingState::pending);   // the closing splash is still kept: nothing shown
    // The completion at 10 closes at 20, ten ticks later; the pending at 15 brings no splash while
    // that close waits.
    scheduler->advanceTo(20);
    ui::Animation::finishAll();
    EXPECT_EQ(splash(), nullptr) << "no splash until the next pending";

    set(30, LoadingState::loading); // no splash: nothing happens
    set(50, LoadingState::pending);
    set(60, LoadingState::completed);
    set(65, LoadingState::loading);
    set(68, LoadingState::completed); // a second close while the first waits
    // The close for 60 finishes at 70 and the close for 68 at 78, each ten ticks after its
    // completion, as the expected list records.
    scheduler->advanceTo(70);
    ui::Animation::finishAll();
    scheduler->advanceTo(78);
    ui::Animation::finishAll();

    const std::vector<std::pair<rx::TestTime, S>> expected = {
        {10, S::willDisappear}, {20, S::didDisappear},  {50, S::willAppear},    {50, S::didAppear},
        {60, S::willDisappear}, {68, S::willDisappear}, {70, S::didDisappear}, {78, S::didDisappear}};
    EXPECT_EQ(recorded, expected);
}

TEST_F(SplashTests, ALateSubscriberIsGivenOnlyLaterChangesNotTheHeldState)
{
    showWindow();
    std::vector<S> late;
    const auto subscribe = [&] {
        root->loadingViewState().subscribe([&late](LoadingViewState s) { late.push_back(s); }).disposed(bag);
    };
    subscribe(); // while the launch splash is up (held: didAppear)
    EXPECT_TRUE(late.empty());

    set(10, LoadingState::completed);
    scheduler->advanceTo(20);
    ui::Animation::finishAll();
    // The first late subscriber saw the close at 10 and 20; clearing keeps the next check about
    // the second subscription.
    late.clear();
    subscribe(); // after the close (held: didDisappear)
    EXPECT_TRUE(late.empty());

    set(30, LoadingState::pending);
    // Each state reaches both late subscribers before the next state is sent, so the two
    // willAppear come before the two didAppear.
    EXPECT_EQ(late, (std::vector<S>{S::willAppear, S::willAppear, S::didAppear, S::didAppear}))
        << "both subscribers see the new splash";
}

TEST_F(SplashTests, IndicatorFadesInOnlyAfterFourSecondsOfLoading)
{
    showWindow();
    set(10, LoadingState::loading);
    EXPECT_TRUE(indicator()->isAnimating());
    ui::Animation::finishAll();
    EXPECT_EQ(indicator()->alpha(), 0.0);
    // Loading came at 10, so the indicator stays invisible until four seconds, forty ticks, have
    // passed: at 49 it is still at 0.
    scheduler->advanceTo(49);
    ui::Animation::finishAll();
    EXPECT_EQ(indicator()->alpha(), 0.0);
    scheduler->advanceTo(50);
    ui::Animation::finishAll();
    EXPECT_EQ(indicator()->alpha(), 1.0);

    // Pending fades it out; the wait of a loading before it raises it again.
    set(60, LoadingState::pending);
    set(70, LoadingState::loading);
    set(80, LoadingState::pending);
    ui::Animation::finishAll();
    EXPECT_EQ(indicator()->alpha(), 0.0);
    // The loading at 70 set a wait ending at 110; the pending at 80 did not cancel it, so the
    // indicator is raised at 110.
    scheduler->advanceTo(110);
    ui::Animation::finishAll();
    EXPECT_EQ(indicator()->alpha(), 1.0);
    // The launch splash is never closed in this test, so no appear or disappear state is emitted.
    EXPECT_TRUE(recorded.empty());
}

TEST_F(SplashTests, AnIndicatorWaitThatOutlivesTheRootTouchesNothingOfIt)
{
    showWindow();
    set(10, LoadingState::loading); // the wait holds the splash until 50
    // Window and root are dropped while the wait begun at 10 is still due at 50; advancing to 100
    // runs it after they are gone.
    window.reset();
    root.reset(); // the splash's views go with the root's
    scheduler->advanceTo(100);
    ui::Animation::finishAll();
    EXPECT_TRUE(recorded.empty());
}

} // namespace
} // namespace app
