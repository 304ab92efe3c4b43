/*
 * Builds the visit details screen. start makes a visit-history use case from the composed
 * providers and a profile use case from the authentication service. It then makes the view model
 * for the stored visit and the screen. Only a weak handle to the screen is kept here; the caller
 * owns it.
 */
#include "App/UI/VisitDetails/VisitDetailsNavigator.h"

#include "App/UI/VisitDetails/VisitDetailsViewController.h"
#include "App/UI/VisitDetails/VisitDetailsViewModel.h"

#include "Domain/UseCase/UserProfileUseCase.h"
#include "Domain/UseCase/VisitHistoryUseCase.h"

namespace app {

VisitDetailsNavigator::VisitDetailsNavigator(Services using_, domain::Visit for_)
    : services_(std::move(using_)), visit_(std::move(for_))
{
}

std::shared_ptr<ui::ViewController> VisitDetailsNavigator::start()
{
    auto visitHistoryUseCase = std::make_shared<domain::VisitHistoryUseCase>(domain::VisitHistoryUseCase::Providers(services_));
    auto userProfileUseCase = std::make_shared<domain::UserProfileUseCase>(
        services_.provider<domain::AuthenticationServiceProviderType>()->authenticationService());
    auto viewModel = std::make_shared<VisitDetailsViewModel>(visit_, visitHistoryUseCase, userProfileUseCase);
    auto controller = VisitDetailsViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

}  // namespace app
