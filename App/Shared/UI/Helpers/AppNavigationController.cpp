#include "App/Shared/UI/Helpers/AppNavigationController.h"

#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/NavigationBar.h"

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
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    setSwipeBackRule([weakSelf] {
        auto self = std::static_pointer_cast<AppNavigationController>(weakSelf.lock());
        return self && ui::swipeBackShouldBegin(self->isNavigationBarHidden(), self->viewControllers().size());
    });
    applyStyle();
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
