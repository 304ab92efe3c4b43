/*
 * Builds the home screen and forwards its routes to the app navigator: search, and sign-in with
 * false passed to the login scene.
 */
#include "App/UI/Home/HomeNavigator.h"

#include "App/UI/Home/HomeViewController.h"
#include "App/UI/Home/HomeViewModel.h"

#include "Domain/Services/SignedInStateUseCases.h"

namespace app {

HomeNavigator::HomeNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                             std::shared_ptr<AppNavigatorType> appNavigator)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator))
{
}

std::shared_ptr<ui::ViewController> HomeNavigator::start()
{
    domain::IsUserAuthenticatedUseCase isUserAuthenticatedUseCase(services_->authenticationService());
    // shared_from_this needs the navigator to be owned by a shared_ptr before start is called; the
    // view model then keeps it alive.
    auto viewModel = std::make_shared<HomeViewModel>(shared_from_this(), isUserAuthenticatedUseCase);
    auto controller = HomeViewController::make(viewModel);
    // Only a weak reference is kept, so the caller owns the controller.
    viewController_ = controller;
    return controller;
}

void HomeNavigator::navigateToSearch() { appNavigator_->navigate(Scene::search()); }

void HomeNavigator::navigateToLogin() { appNavigator_->navigate(Scene::login(false)); }

}  // namespace app
