/*
 * Replaces the analytics service's trackers with a recorder in each test, so every tracked event
 * becomes a "name:screen_name" string. BaseViewControllers are shown inside a navigation
 * controller in a new key window. Pushes and pops then decide which screens appear, and the
 * recorded list shows which screen views each controller's screen or strategy produced. A view
 * model that reports its own screen is checked directly.
 */
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/Assembly.h"
#include "App/Analytics/ScreenAnalyticsViewModelType.h"
#include "App/Shared/UI/Helpers/BaseViewController.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct ScreenRecorder final : AnalyticsTracker {
    std::vector<std::string> screens;
    void track(const AnalyticsEvent& event) override
    {
        const auto params = event.params();
        // An event with no screen_name parameter is recorded with nothing after the colon, for
        // example "screenView:".
        screens.push_back(event.name() + ":" + (params.count("screen_name") ? params.at("screen_name") : ""));
    }
};

class ScreenTrackingTests : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        previous = Assembly::analyticsService().analyticsTracers;
        // Only the recorder receives events during the test; TearDown puts back the saved list.
        Assembly::analyticsService().analyticsTracers = {recorder};
    }
    void TearDown() override
    {
        // The window is released before the saved trackers are restored.
        window.reset();
        Assembly::analyticsService().analyticsTracers = previous;
        ui::test::UITest::TearDown();
    }
    ui::NavigationController& show(std::shared_ptr<ui::ViewController> root)
    {
        auto navigation = std::make_shared<ui::NavigationController>(std::move(root));
        window = std::make_unique<ui::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        return *navigation;
    }

    std::shared_ptr<ScreenRecorder> recorder = std::make_shared<ScreenRecorder>();
    std::vector<std::shared_ptr<AnalyticsTracker>> previous;
    std::unique_ptr<ui::Window> window;
};

TEST_F(ScreenTrackingTests, ATrackedScreenReportsEveryAppearance)
{
    auto& navigation = show(std::make_shared<BaseViewController>(ScreenEvent::Screen::search));
    // A BaseViewController built with no screen reports nothing, so only the search screen's two
    // appearances are recorded: the first showing, and the return after the pop.
    navigation.pushViewController(std::make_shared<BaseViewController>(), false);
    navigation.popViewController(false);

    const std::vector<std::string> expected = {"screenView:SEARCH", "screenView:SEARCH"};
    EXPECT_EQ(recorder->screens, expected);
}

TEST_F(ScreenTrackingTests, EachStrategyDecidesWhatAScreenReports)
{
    auto& navigation = show(std::make_shared<BaseViewController>());
    // The untracked root reports nothing, the trackable strategy reports its screen, and the
    // not-trackable strategy suppresses the last push.
    navigation.pushViewController(
        std::make_shared<BaseViewController>(std::make_shared<TrackableStrategy>(ScreenEvent::Screen::privacyPolicy)),
        false);
    navigation.pushViewController(std::make_shared<BaseViewController>(std::make_shared<NotTrackableStrategy>()),
                                  false);

    const std::vector<std::string> expected = {"screenView:PRIVACY POLICY"};
    EXPECT_EQ(recorder->screens, expected);
}

TEST_F(ScreenTrackingTests, AViewModelReportsItsOwnScreenWhenToldItAppeared)
{
    struct HelpViewModel final : ScreenAnalyticsViewModelType {
        ScreenEvent::Screen screen() const override { return ScreenEvent::Screen::faq; }
    };
    // No view controller is involved; screenDidAppear alone reports the view model's screen.
    HelpViewModel().screenDidAppear();
    EXPECT_EQ(recorder->screens, std::vector<std::string>{"screenView:FAQs"});
}

} // namespace
} // namespace app
