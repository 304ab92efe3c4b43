#include "App/Shared/UI/Helpers/AppNavigationController.h"

#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Weakly.h"

namespace app {

AppNavigationController::AppNavigationController(std::shared_ptr<ui::ViewController> rootViewController)
    : ui::NavigationController(std::move(rootViewController))
{
}

void AppNavigationController::viewDidLoad()
{
    ui::NavigationController::viewDidLoad();
    // Not on the root of the stack, nor while the bar is hidden; the hidden back buttons of the
    // screens play no part.
    setSwipeBackRule(rx::weakly(this, [](AppNavigationController& self) {
        return ui::swipeBackShouldBegin(self.isNavigationBarHidden(), self.viewControllers().size());
    }));
    applyStyle();
    if (auto top = topViewController())
        setNavigationBarHidden(top->prefersNavigationBarHidden());
}

void AppNavigationController::willShow(ui::ViewController& incoming, bool animated)
{
    setNavigationBarHidden(incoming.prefersNavigationBarHidden(), animated);
}

void AppNavigationController::applyStyle()
{
    ui::NavigationBar* bar = navigationBar();
    bar->setBarTintColor(UIColor::VT::appBackground());
    bar->setTintColor(UIColor::VT::secondary());
    bar->setTranslucent(false);
    setupShadow(*bar);
}

}  // namespace app
