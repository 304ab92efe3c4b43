/*
 * Creates the lounge-details screen and carries out its navigation requests. start builds a use
 * case for the stored lounge and services, a view model holding this navigator, and the
 * controller. It keeps the controller only weakly. Login, card and error requests are each
 * forwarded to the app navigator as a scene.
 */
#include "App/UI/LoungeDetails/LoungeDetailsNavigator.h"

#include "App/UI/LoungeDetails/LoungeDetailsViewController.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewModel.h"

namespace app {

LoungeDetailsNavigator::LoungeDetailsNavigator(domain::FetchLoungeDetailsUseCase::Services using_,
                                               std::shared_ptr<AppNavigatorType> appNavigator, domain::Lounge lounge)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)), lounge_(std::move(lounge))
{
}

std::shared_ptr<ui::ViewController> LoungeDetailsNavigator::start()
{
    auto useCase = std::make_shared<domain::FetchLoungeDetailsUseCase>(lounge_, services_);
    // shared_from_this requires this navigator to be owned by a shared_ptr before start is called;
    // the view model then keeps it alive.
    auto viewModel = LoungeDetailsViewModel::make(useCase, shared_from_this());
    auto controller = LoungeDetailsViewController::make(viewModel);
    controller->setHidesBottomBarWhenPushed(true);
    // The controller is held weakly, so viewController() returns null once whoever shows the
    // screen releases it.
    viewController_ = controller;
    return controller;
}

void LoungeDetailsNavigator::navigateToLogin() { appNavigator_->navigate(Scene::login(false)); }

void LoungeDetailsNavigator::navigateToDMC() { appNavigator_->navigate(Scene::dmc(true)); }

void LoungeDetailsNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

}  // namespace app
