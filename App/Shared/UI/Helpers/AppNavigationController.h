#pragma once

#include "PhoneUI/Controllers/NavigationController.h"

#include <memory>

namespace app {

// Every navigation stack of the app: the app's bar colours, a soft shadow in place of the
// hairline, a swipe back that works although screens hide the bar's back button, and the bar
// shown or hidden as the screen on top prefers, each time a screen comes on top.
class AppNavigationController : public ui::NavigationController {
public:
    AppNavigationController() = default;
    explicit AppNavigationController(std::shared_ptr<ui::ViewController> rootViewController);

    void viewDidLoad() override;

protected:
    void willShow(ui::ViewController& incoming, bool animated) override;

private:
    void applyStyle();
};

}  // namespace app
