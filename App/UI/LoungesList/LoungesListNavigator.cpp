/*
 * Starts the lounge list screen for one airport or terminal and routes the screen's navigation
 * requests to the app navigator. start builds, in order, a fetch use case from the stored place
 * and services, a view model that keeps this navigator, and a controller. The navigator itself
 * keeps only a weak reference to the controller.
 */
#include "App/UI/LoungesList/LoungesListNavigator.h"

#include "App/UI/LoungesList/LoungesListViewController.h"
#include "App/UI/LoungesList/LoungesListViewModel.h"

namespace app {

LoungesListNavigator::LoungesListNavigator(domain::FetchLoungesForAirportOrTerminalUseCase::Services using_,
                                           std::shared_ptr<AppNavigatorType> appNavigator,
                                           domain::EitherAirportOrTerminal terminalOrAirport)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      terminalOrAirport_(std::move(terminalOrAirport))
{
}

std::shared_ptr<ui::ViewController> LoungesListNavigator::start()
{
    auto useCase = std::make_shared<domain::FetchLoungesForAirportOrTerminalUseCase>(terminalOrAirport_, services_);
    // shared_from_this requires this navigator to already be owned by a shared pointer; otherwise
    // it throws std::bad_weak_ptr.
    auto viewModel = LoungesListViewModel::make(useCase, shared_from_this());
    auto controller = LoungesListViewController::make(viewModel);
    // Kept weak, so the navigator, which the view model holds, does not form an ownership cycle
    // with the controller.
    viewController_ = controller;
    return controller;
}

void LoungesListNavigator::navigateToLounge(const domain::Lounge& lounge)
{
    appNavigator_->navigate(Scene::loungeDetails(lounge));
}

void LoungesListNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

}  // namespace app
