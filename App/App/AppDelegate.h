#pragma once

#include "App/App/AppCoordinator.h"
#include "App/Delegate/AppDelegatePlugin.h"

#include "PhoneUI/App/Application.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

namespace ui {
class Window;
}

namespace app {

// Answers the application's life: at launch runs its plug-ins, makes the window and the
// coordinator and queues the coordinator's start; then forwards the moves to the background and
// back. Owns the window and the coordinator for the whole run.
class AppDelegate final : public ui::ApplicationDelegate, public std::enable_shared_from_this<AppDelegate> {
public:
    // The app's: the monitoring plug-in and the live coordinator.
    AppDelegate();
    // For tests: other plug-ins, another coordinator environment, another debug console.
    AppDelegate(std::vector<std::shared_ptr<AppDelegatePlugin>> plugins,
                std::function<AppCoordinator::Environment()> environment, std::ostream& console);
    ~AppDelegate() override;

    bool didFinishLaunching(ui::Application& application) override;
    void didBecomeActive(ui::Application&) override {}
    void willEnterForeground(ui::Application& application) override;
    void didEnterBackground(ui::Application& application) override;

    ui::Window* window() const { return window_.get(); }
    const std::shared_ptr<AppCoordinator>& appCoordinator() const { return appCoordinator_; }

private:
    std::unique_ptr<ui::Window> window_;
    std::shared_ptr<AppCoordinator> appCoordinator_;
    const std::vector<std::shared_ptr<AppDelegatePlugin>> plugins_;
    std::function<AppCoordinator::Environment()> environment_;
    std::ostream& console_;
};

} // namespace app
