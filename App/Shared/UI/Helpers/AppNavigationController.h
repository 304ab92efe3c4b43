#pragma once

#include "PhoneUI/Controllers/NavigationController.h"

#include <memory>

namespace app {

// The navigation stack of each tab: the app's bar colours, a soft shadow in place of the
// hairline, and a swipe back that works although screens hide the bar's back button.
class AppNavigationController : public ui::NavigationController {
public:
    AppNavigationController() = default;
    explicit AppNavigationController(std::shared_ptr<ui::ViewController> rootViewController);

    void viewDidLoad() override;

private:
    void applyStyle();
};

}  // namespace app
