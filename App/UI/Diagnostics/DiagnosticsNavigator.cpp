/*
 * Builds a fresh diagnostics screen on each start and remembers only the newest one, weakly, so
 * dismissal closes that screen if it still exists and otherwise does nothing.
 */
#include "App/UI/Diagnostics/DiagnosticsNavigator.h"

#include "App/UI/Diagnostics/DiagnosticsViewController.h"
#include "App/UI/Diagnostics/DiagnosticsViewModel.h"

#include "PhoneUI/Controllers/ViewController.h"

namespace app {

std::shared_ptr<ui::ViewController> DiagnosticsNavigator::start()
{
    auto viewModel = std::make_shared<DiagnosticsViewModel>(shared_from_this());
    auto controller = DiagnosticsViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

void DiagnosticsNavigator::dismissViewController()
{
    if (auto controller = viewController_.lock())
        controller->dismiss(true);
}

}  // namespace app
