/*
 * Wires up the offers list screen. start() makes the use case from the held services and place,
 * then a view model that keeps this navigator, then the controller, which it remembers only
 * weakly. Later taps and failures come back here as offers or errors and go to the app navigator
 * as scenes.
 */
#include "App/UI/OffersList/OffersListNavigator.h"

#include "App/UI/OffersList/OffersListViewController.h"
#include "App/UI/OffersList/OffersListViewModel.h"

#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

namespace app {

OffersListNavigator::OffersListNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                         std::shared_ptr<AppNavigatorType> appNavigator,
                                         domain::EitherAirportOrTerminal terminalOrAirport, std::string category)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      terminalOrAirport_(std::move(terminalOrAirport)), category_(std::move(category))
{
}

std::shared_ptr<ui::ViewController> OffersListNavigator::start()
{
    auto useCase = std::make_shared<domain::FetchOffersForAirportOrTerminalUseCase>(
        terminalOrAirport_, domain::FetchOffersForAirportOrTerminalUseCase::Services(services_));
    // shared_from_this needs this navigator to be owned by a shared_ptr before start() is called;
    // otherwise it throws std::bad_weak_ptr.
    auto viewModel = OffersListViewModel::make(useCase, shared_from_this(), category_);
    auto controller = OffersListViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

void OffersListNavigator::navigateToOffer(const domain::OutletOffer& outletOffer)
{
    appNavigator_->navigate(Scene::offerDetails(outletOffer));
}

void OffersListNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

}  // namespace app
