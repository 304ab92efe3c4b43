#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include <memory>

namespace app {

class DiagnosticsNavigatorType : public ScreenNavigatorType {
public:
    // Closes the screen while it is still there.
    virtual void dismissViewController() = 0;
};

// Builds the diagnostics screen each time it is asked for; the screen's view model keeps the
// navigator, which keeps the screen weakly.
class DiagnosticsNavigator final : public DiagnosticsNavigatorType,
                                   public std::enable_shared_from_this<DiagnosticsNavigator> {
public:
    std::shared_ptr<ui::ViewController> start() override;
    void dismissViewController() override;

private:
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
