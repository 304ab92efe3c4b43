/*
 * Builds the offer details screen and carries out what its view model asks for. The constructor
 * takes the services it needs from the provider once. start wires the use cases, the view model
 * and the controller. The other methods turn requests into scene changes, alerts or the activity
 * indicator. start passes shared_from_this to the view model, so the navigator must already be
 * owned by a std::shared_ptr when start is called.
 */
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"

#include "App/Config/ConfigurationProvider.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/OfferDetails/OfferDetailsViewModel.h"

#include "Domain/UseCase/FetchOfferDetailsUseCase.h"
#include "Domain/UseCase/OfferCodeUseCase.h"
#include "Domain/UseCase/OfferTokenUseCase.h"

namespace app {

OfferDetailsNavigator::OfferDetailsNavigator(const std::shared_ptr<domain::AllServiceProviders>& using_,
                                             std::shared_ptr<AppNavigatorType> appNavigator,
                                             std::shared_ptr<ActivityViewPresenterType> activityPresenter,
                                             domain::OutletOffer outletOffer)
    : appNavigator_(std::move(appNavigator)), offersService_(using_->offersService()),
      outletOffer_(std::move(outletOffer)), imageService_(using_->imageService()),
      offerCodeService_(using_->offerCodeService()), offerTokenService_(using_->offerTokenService()),
      authenticationService_(using_->authenticationService()), activityPresenter_(std::move(activityPresenter))
{
}

std::shared_ptr<ui::ViewController> OfferDetailsNavigator::start()
{
    auto offerDetailsUseCase =
        std::make_shared<domain::FetchOfferDetailsUseCase>(outletOffer_, offersService_, imageService_);
    const auto& configuration = ConfigurationProvider::shared().configuration();
    // The code use case encodes with the two wheels from the shared configuration, read anew on
    // each start.
    auto encoder = std::make_shared<const domain::Encoder>(configuration.encodingWheel, configuration.checksumWheel);
    auto offerCodeUseCase = std::make_shared<domain::OfferCodeUseCase>(offerCodeService_, offersService_, encoder);
    // The screen's own, apart from the coordinator's.
    auto offerTokenUseCase = std::make_shared<domain::OfferTokenUseCase>(authenticationService_, offerTokenService_);
    auto viewModel = OfferDetailsViewModel::make(offerDetailsUseCase, offerCodeUseCase, offerTokenUseCase,
                                                 outletOffer_, shared_from_this());
    auto controller = OfferDetailsViewController::make(viewModel);
    controller->setHidesBottomBarWhenPushed(true);
    // Only a weak reference is kept, so showErrorAlert does nothing once every owner has released
    // the controller.
    viewController_ = controller;
    return controller;
}

void OfferDetailsNavigator::navigateTo(const domain::OfferCode& offerCode, const domain::Offer& with,
                                       const std::string& merchantName)
{
    appNavigator_->navigate(Scene::offerCode(offerCode, with, merchantName));
}

void OfferDetailsNavigator::showErrorAlert(const std::string& with, const std::string& message)
{
    if (auto controller = viewController_.lock())
        presentDismissableAlert(*controller, with, message, localized("go.back"));
}

void OfferDetailsNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

void OfferDetailsNavigator::showActivityIndicator()
{
    // A navigator built without an activity presenter shows and hides nothing.
    if (activityPresenter_)
        activityPresenter_->showActivityIndicator();
}

void OfferDetailsNavigator::hideActivityIndicator()
{
    if (activityPresenter_)
        activityPresenter_->hideActivityIndicator();
}

}  // namespace app
