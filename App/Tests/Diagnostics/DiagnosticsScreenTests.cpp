// The diagnostics screen as a member sees it: presented over the help tab, its fixed text, and
// closing.
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Diagnostics/DiagnosticsNavigator.h"
#include "App/UI/Diagnostics/DiagnosticsViewController.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using DiagnosticsScreenTests = ScreenFixture;

TEST_F(DiagnosticsScreenTests, DiagnosticsShowsItsFixedTextAndCloses)
{
    // Shows an empty screen on the help tab for the diagnostics screen to be presented from.
    auto& root = show(std::make_shared<ui::ViewController>(), app::Tab::help);
    auto navigator = std::make_shared<app::DiagnosticsNavigator>();
    auto controller = std::static_pointer_cast<app::DiagnosticsViewController>(navigator->start());
    // The navigator is dropped once it hands over the screen; closing below must still dismiss
    // without it.
    navigator.reset();
    ASSERT_TRUE(root.present(controller, false));
    settle();
    EXPECT_EQ(controller->statusLabel().text(), "Diagnostic / debug controls");
    // The status line sits 64 pixels from the top and is centred across the view to within one
    // pixel.
    EXPECT_EQ(controller->statusLabel().y(), 64);
    EXPECT_NEAR(controller->statusLabel().geometry().center().x(), controller->view()->width() / 2.0, 1);
    screenshot("diagnostics");

    ui::test::tap(&controller->closeButton());
    settle();
    EXPECT_EQ(root.presentedViewController(), nullptr);
    // Opening and closing the screen record no analytics events.
    EXPECT_TRUE(analytics.events().empty());
}

}  // namespace
