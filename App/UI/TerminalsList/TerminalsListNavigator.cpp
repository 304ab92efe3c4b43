/*
 * Wires up the terminals list of one airport. start builds the two use cases from the shared
 * providers, a view model that keeps this navigator, and the screen, which is held here only
 * weakly. Alerts go to that screen, errors go through the app navigator, and a tapped terminal's
 * code goes to the shared scene selection.
 */
#include "App/UI/TerminalsList/TerminalsListNavigator.h"

#include "App/UI/Navigator/Scene.h"
#include "App/UI/TerminalsList/TerminalsListViewController.h"
#include "App/UI/TerminalsList/TerminalsListViewModel.h"

#include "Domain/UseCase/FetchTerminalsListForAirportUseCase.h"

namespace app {

TerminalsListNavigator::TerminalsListNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                               std::shared_ptr<AppNavigatorType> appNavigator, domain::Airport airport)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)), airport_(std::move(airport))
{
}

void TerminalsListNavigator::presentDismissableAlert(const std::string& title, const std::string& message)
{
    if (auto controller = viewController_.lock())
        AlertPresenterType::presentDismissableAlert(*controller, title, message);
}

void TerminalsListNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

std::shared_ptr<ui::ViewController> TerminalsListNavigator::start()
{
    // Both use cases are made anew on each start from the same providers, so every start gets its
    // own view model and screen.
    auto terminalsListUseCase =
        std::make_shared<domain::FetchTerminalsListForAirportUseCase>(airport_, *services_->airportsService());
    auto terminalBenefitsUseCase =
        std::make_shared<domain::FetchAirportBenefitsUseCase>(domain::FetchAirportBenefitsUseCase::Services(services_));
    // shared_from_this needs this navigator to be owned by a shared_ptr before start is called.
    auto viewModel = TerminalsListViewModel::make(terminalsListUseCase, terminalBenefitsUseCase, shared_from_this());
    auto controller = TerminalsListViewController::make(viewModel);
    // Only a weak reference is kept because the screen holds the view model, which holds this
    // navigator; a strong reference back would close a cycle.
    viewController_ = controller;
    return controller;
}

// The selector fetches the terminal's benefits afresh; every tap starts its own look-up.
void TerminalsListNavigator::navigateToTerminal(const std::string& terminalCode)
{
    // The navigator is handed over weakly, so a look-up still running does not keep it alive.
    navigateToFirstScene(destinationScene(terminalCode, domain::FetchAirportBenefitsUseCase::Services(services_)),
                         weak_from_this(), appNavigator_, disposeBag_);
}

}  // namespace app
