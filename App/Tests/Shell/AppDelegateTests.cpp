/*
 * Drives AppDelegate through launch, a failed start, and background and foreground. It uses a
 * FakeAppEnvironment that records each setup step and every loading state, a recording plugin, and
 * a string stream in place of the console. Launch runs the plugin, then services, trackers and
 * navigator, but loading starts only when queued events are processed. The fixture saves the
 * shared analytics tracker list and restores it in TearDown, so trackers set by a launch do not
 * carry into later tests.
 */
#include "App/App/AppDelegate.h"
#include "App/Tests/Shell/FakeAppEnvironment.h"

#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

using testing::Steps;

// Appends "plugin" to the same Steps list as the environment, so its position relative to the
// environment's steps can be checked.
struct RecordingPlugin final : AppDelegatePlugin {
    explicit RecordingPlugin(Steps& steps) : steps(steps) {}
    Steps& steps;
    void didFinishLaunching() override { steps.push_back("plugin"); }
};

class AppDelegateTests : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::installQtMainLoop();
        previousTrackers = Assembly::analyticsService().analyticsTracers;
        // The factory lambda builds the environment only when the delegate calls it, so flags such
        // as servicesFail that a test sets beforehand take effect.
        delegate = std::make_shared<AppDelegate>(
            std::vector<std::shared_ptr<AppDelegatePlugin>>{std::make_shared<RecordingPlugin>(fakes.steps)},
            [this] { return fakes.make(); }, console);
    }
    void TearDown() override
    {
        // The delegate goes before the application is reset, and pending events are drained before
        // the base teardown.
        delegate.reset();
        ui::Application::reset();
        Assembly::analyticsService().analyticsTracers = previousTrackers;
        ui::test::processEvents();
        ui::test::UITest::TearDown();
    }

    testing::FakeAppEnvironment fakes;
    std::vector<std::shared_ptr<AnalyticsTracker>> previousTrackers;
    std::ostringstream console;
    std::shared_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateTests, LaunchRunsThePluginFirstAndBeginsOnlyAfterReturning)
{
    EXPECT_TRUE(delegate->didFinishLaunching(ui::Application::shared()));
    EXPECT_EQ(fakes.steps, (Steps{"plugin", "services", "trackers", "navigator"}));
    // Only pending so far, because the start is queued for the next event-loop pass.
    EXPECT_EQ(fakes.loadingStates, std::vector<LoadingState>{LoadingState::pending}) << "not begun yet";
    ASSERT_NE(delegate->window(), nullptr);

    ui::test::processEvents();
    EXPECT_EQ(fakes.loadingStates, (std::vector<LoadingState>{LoadingState::pending, LoadingState::loading,
                                                              LoadingState::completed}));
    // The documents and caches folders, one quoted line each.
    const auto lines = console.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    EXPECT_EQ(lines.front(), '"');
}

TEST_F(AppDelegateTests, AFailedStartShowsAFatalErrorAndLaterEventsFindNoCoordinator)
{
    fakes.servicesFail = true;
    EXPECT_TRUE(delegate->didFinishLaunching(ui::Application::shared()));
    // With services failing, no coordinator is created.
    EXPECT_EQ(delegate->appCoordinator(), nullptr);

    auto* window = delegate->window();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->rootViewController(), nullptr);
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(window->rootViewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Error");
    EXPECT_EQ(alert->message(), "no data source");
    EXPECT_TRUE(alert->actions().empty()) << "a fatal error cannot be dismissed";

    // Clearing the console keeps only what background and foreground write.
    console.str("");
    ui::test::processEvents();
    delegate->didEnterBackground(ui::Application::shared());
    delegate->willEnterForeground(ui::Application::shared());
    ui::test::processEvents();
    // The same alert is still presented, because background and foreground change nothing on
    // screen without a coordinator.
    EXPECT_EQ(window->rootViewController()->presentedViewController(), alert);

    const auto lines = console.str();
    // The output starts with the remaining background time and contains a quoted suspending line;
    // both are logged even without a coordinator.
    EXPECT_EQ(lines.rfind("\"backgroundTimeRemaining: ", 0), 0u) << lines;
    EXPECT_NE(lines.find("\n\"Suspending at \" "), std::string::npos) << lines;
}

TEST_F(AppDelegateTests, BackgroundAndForegroundSuspendAndResumeTheCoordinator)
{
    using L = LoadingState;
    delegate->didFinishLaunching(ui::Application::shared());
    ui::test::processEvents();
    delegate->didEnterBackground(ui::Application::shared());
    delegate->willEnterForeground(ui::Application::shared());
    ui::test::processEvents();
    // Background and foreground together add a second pending, loading and completed run after the
    // launch's first.
    EXPECT_EQ(fakes.loadingStates,
              (std::vector<L>{L::pending, L::loading, L::completed, L::pending, L::loading, L::completed}));
}

} // namespace
} // namespace app
