// The diagnostics screen's model: a fixed status line and a close command.
#include "App/UI/Diagnostics/DiagnosticsViewModel.h"

#include <gtest/gtest.h>

namespace {

// Counts dismissals and starts nothing, so the count shows exactly how many closes reached the
// navigator.
struct RecordingDiagnosticsNavigator final : app::DiagnosticsNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void dismissViewController() override { ++dismissals; }
    int dismissals = 0;
};

TEST(DiagnosticsViewModel, ShowsTheFixedStatusAndEachCloseAsksTheNavigatorToDismiss)
{
    auto navigator = std::make_shared<RecordingDiagnosticsNavigator>();
    app::DiagnosticsViewModel viewModel(navigator);
    // The status text is fixed and already present at construction.
    EXPECT_EQ(viewModel.statusMessage().value(), "Diagnostic / debug controls");
    bool completed = false;
    // The first close is subscribed and must complete; the next is never subscribed yet must still
    // dismiss, giving two dismissals.
    viewModel.closeButtonAction().execute(rx::Unit()).subscribe({}, {}, [&] { completed = true; }).dispose();
    (void)viewModel.closeButtonAction().execute(rx::Unit());
    EXPECT_TRUE(completed);
    EXPECT_EQ(navigator->dismissals, 2);
}

}  // namespace
