// The tab half of the application navigator: the four stacks, finding them, taps on tabs.
#include "App/UI/Router/AppNavigator.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/UI/Card/CardNavigator.h"
#include "App/UI/Account/AccountNavigator.h"
#include "App/UI/Help/HelpNavigator.h"
#include "App/UI/Home/HomeNavigator.h"

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Traits/SharedSequence.h"

namespace app {

// Only the home root is checked: if it is null, this returns null, and setup turns that into a
// fatal error. The list order home, card, help, account is the order in which TabBarController
// receives its stacks.
std::shared_ptr<TabBarController> AppNavigator::setupTabBarController(const Services& services)
{
    auto homeRoot = initialViewController(services);
    if (!homeRoot)
        return nullptr;
    auto homeItem = tabBarItem(UIImage::VT::homeTab(), "TabBarHome");
    auto home = std::make_shared<AppNavigationController>();
    home->setViewControllers({homeRoot});
    home->setTabBarItem(homeItem);

    std::vector<std::shared_ptr<ui::ViewController>> stacks{home, cardNavigationTab(services),
                                                            helpNavigationTab(services),
                                                            accountNavigationTab(services)};
    // One authentication service feeds both use cases the tab bar receives.
    auto authenticationService = services->authenticationService();
    auto tabBarController = std::make_shared<TabBarController>(
        std::move(stacks), domain::UserProfileUseCase(authenticationService),
        std::make_shared<domain::IsUserAuthenticatedUseCase>(authenticationService));
    // shared_from_this requires that make already owns the navigator, which becomes the delegate
    // for tab taps.
    tabBarController->setTabBarDelegate(std::static_pointer_cast<TabBarControllerDelegate>(shared_from_this()));
    return tabBarController;
}

std::shared_ptr<ui::ViewController> AppNavigator::initialViewController(const Services& services)
{
    // The home navigator is held only locally here; after the return it lives only if the screen
    // from start() keeps it.
    auto navigator = std::make_shared<HomeNavigator>(services, appNavigator());
    return navigator->start();
}

std::shared_ptr<ui::NavigationController> AppNavigator::cardNavigationTab(const Services& services)
{
    // This card navigator belongs to the tab; route(Scene::DMC) builds separate ones.
    auto navigator = std::make_shared<CardNavigator>(services, appNavigator(), activityPresenter());
    return tabStack(navigator->start(), UIImage::VT::myCardTab(), "TabBarCard");
}

// The help navigator lives on in its screen's view model for the whole run.
std::shared_ptr<ui::NavigationController> AppNavigator::helpNavigationTab(const Services& services)
{
    auto navigator = std::make_shared<HelpNavigator>(services, appNavigator(), activityPresenter());
    return tabStack(navigator->start(), UIImage::VT::helpTab(), "TabBarHelp");
}

// The account navigator stays alive through the screen it builds, the stack's root for the run.
std::shared_ptr<ui::NavigationController> AppNavigator::accountNavigationTab(const Services& services)
{
    auto navigator = std::make_shared<AccountNavigator>(services, appNavigator());
    return tabStack(navigator->start(), UIImage::VT::profileTab(), "TabBarAccount");
}

std::shared_ptr<ui::NavigationController> AppNavigator::tabStack(std::shared_ptr<ui::ViewController> root,
                                                                 const std::optional<ui::Image>& image,
                                                                 const std::string& titleKey)
{
    auto stack = std::make_shared<AppNavigationController>(std::move(root));
    stack->setTabBarItem(tabBarItem(image, titleKey));
    return stack;
}

// The title follows the language, in capitals.
std::shared_ptr<ui::TabBarItem> AppNavigator::tabBarItem(const std::optional<ui::Image>& image,
                                                        const std::string& titleKey)
{
    // The item starts without a title, and the subscription sets it on every localized, uppercased
    // value. The subscription is disposed with disposeBag_, so it lasts as long as the navigator,
    // and its lambda keeps the item alive.
    auto item = std::make_shared<ui::TabBarItem>(std::nullopt, image, std::nullopt);
    uppercasedDriver(localizedStream(titleKey))
        .drive([item](const std::string& title) { item->setTitle(title); })
        .disposed(disposeBag_);
    return item;
}

void AppNavigator::popTabsToRoot(const std::vector<Tab>& tabs)
{
    // Pops without animation; a tab whose stack cannot be found is skipped.
    for (Tab tab : tabs) {
        if (auto stack = navigationController(tab))
            stack->popToRootViewController(false);
    }
}

std::shared_ptr<ui::NavigationController> AppNavigator::navigationController(Tab tab) const
{
    if (!tabBarController_)
        return nullptr;
    // The position depends on isDMCVisible, so the same tab can map to different indices. A
    // position that is missing or past the stack count returns null, and so does a controller that
    // is not a navigation controller.
    const auto position = TabBarController::position(rawValue(tab), tabBarController_->isDMCVisible());
    const auto& stacks = tabBarController_->viewControllers();
    if (!position || *position >= stacks.size())
        return nullptr;
    return std::dynamic_pointer_cast<ui::NavigationController>(stacks[*position]);
}

std::shared_ptr<ui::NavigationController> AppNavigator::navigationControllerForSelectedTab() const
{
    if (!tabBarController_)
        return nullptr;
    // Null before the tab bar is stored, or when the selected controller is not a navigation
    // controller.
    return std::dynamic_pointer_cast<ui::NavigationController>(tabBarController_->selectedViewController());
}

// The value goes through tabFromRawValue, so a value that names no tab publishes nothing.
void AppNavigator::didSelectTab(int at) { updateSelectedTabObservable(at); }

void AppNavigator::didReSelectTab(int at)
{
    // Tapping the shown tab again pops its stack to the root with animation, then publishes the
    // tab again.
    if (auto stack = navigationControllerForSelectedTab())
        stack->popToRootViewController(true);
    updateSelectedTabObservable(at);
}

}  // namespace app
