/*
 * Assembles the lounges-and-offers overview for the airport or terminal given at construction, and
 * turns every request from that screen into a scene passed to the application navigator. start is
 * the only builder here: from the stored services and place, it wires the two fetch use cases into
 * a view model, and the view model into a controller.
 */
#include "App/UI/LoungesAndOffers/LoungesAndOffersNavigator.h"

#include "App/UI/LoungesAndOffers/LoungesAndOffersViewController.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModel.h"

#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"
#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

namespace app {

LoungesAndOffersNavigator::LoungesAndOffersNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                                     std::shared_ptr<AppNavigatorType> appNavigator,
                                                     domain::EitherAirportOrTerminal terminalOrAirport)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      terminalOrAirport_(std::move(terminalOrAirport))
{
}

std::shared_ptr<ui::ViewController> LoungesAndOffersNavigator::start()
{
    // Both use cases get the same place and service providers, so lounges and offers always
    // describe one airport or terminal.
    auto loungesUseCase = std::make_shared<domain::FetchLoungesForAirportOrTerminalUseCase>(
        terminalOrAirport_, domain::FetchLoungesForAirportOrTerminalUseCase::Services(services_));
    auto offersUseCase = std::make_shared<domain::FetchOffersForAirportOrTerminalUseCase>(
        terminalOrAirport_, domain::FetchOffersForAirportOrTerminalUseCase::Services(services_));
    // shared_from_this needs this navigator to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    auto viewModel = LoungesAndOffersViewModel::make(loungesUseCase, offersUseCase, shared_from_this());
    auto controller = LoungesAndOffersViewController::make(viewModel);
    // Held weakly because the view model holds this navigator; the returned pointer is the
    // controller's owner.
    viewController_ = controller;
    return controller;
}

void LoungesAndOffersNavigator::navigateToLounge(const domain::Lounge& lounge)
{
    appNavigator_->navigate(Scene::loungeDetails(lounge));
}

void LoungesAndOffersNavigator::navigateToLoungeList(const domain::EitherAirportOrTerminal& for_)
{
    appNavigator_->navigate(Scene::loungesList(for_));
}

void LoungesAndOffersNavigator::navigateToOffer(const domain::OutletOffer& outletOffer)
{
    appNavigator_->navigate(Scene::offerDetails(outletOffer));
}

void LoungesAndOffersNavigator::navigateToOffersList(const domain::EitherAirportOrTerminal& for_,
                                                     domain::OfferCategory with)
{
    appNavigator_->navigate(Scene::offersList(for_, with));
}

void LoungesAndOffersNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

}  // namespace app
