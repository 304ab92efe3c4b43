/*
 * Builds the search screen by wiring a fresh search use case into a view model that holds this
 * navigator, and that view model into the controller. It keeps the controller only weakly.
 * navigateToAirport resolves the scene for an airport's benefits and hands it to the app
 * navigator; the request's subscription lives in disposeBag_ until the navigator goes away.
 */
#include "App/UI/Search/SearchNavigator.h"

#include "App/UI/Search/SearchViewController.h"
#include "App/UI/Search/SearchViewModel.h"

namespace app {

SearchNavigator::SearchNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                 std::shared_ptr<AppNavigatorType> appNavigator,
                                 std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                                 rx::SchedulerPtr scheduler)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      loadingViewState_(std::move(loadingViewState)), scheduler_(std::move(scheduler))
{
}

std::shared_ptr<ui::ViewController> SearchNavigator::start()
{
    // Each start builds its own use case, so screens built by separate calls share no search term.
    auto searchUseCase = std::make_shared<domain::FetchAirportsListForSearchUseCase>(
        services_->airportsService(), services_->authenticationService());
    // shared_from_this requires the navigator to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    auto viewModel = SearchViewModel::make(searchUseCase, shared_from_this(), loadingViewState_);
    auto controller = SearchViewController::make(viewModel, scheduler_);
    // Held weakly, so the navigator never keeps the screen alive; viewController() returns null
    // once the screen is gone.
    viewController_ = controller;
    return controller;
}

// Every call starts its own request; none cancels another.
void SearchNavigator::navigateToAirport(const std::string& airportCode)
{
    // The navigator is passed weakly, so a running request does not keep it alive.
    navigateToFirstScene(destinationScene(airportCode, domain::FetchAirportBenefitsUseCase::Services(services_)),
                         weak_from_this(), appNavigator_, disposeBag_);
}

}  // namespace app
