/*
 * Wires the membership card screen: start creates the use cases from the shared service providers,
 * builds the view model with this navigator as its navigator, and keeps only a weak reference to
 * the controller it returns. The remaining methods carry out the view model's requests by
 * forwarding them to the app navigator, the activity presenter, the URL opener or an alert on the
 * controller while it still lives.
 */
#include "App/UI/Card/CardNavigator.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/UI/Card/CardViewController.h"
#include "App/UI/Card/CardViewModel.h"

#include "Domain/UseCase/DMCPackageUseCase.h"

#include "PhoneUI/Services/Device.h"
#include "PhoneUI/Services/URLOpener.h"

#include "Rx/Schedulers/MainScheduler.h"

namespace app {

CardNavigator::CardNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                             std::shared_ptr<AppNavigatorType> appNavigator,
                             std::shared_ptr<ActivityViewPresenterType> activityPresenter, bool presentedModally)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator)),
      activityPresenter_(std::move(activityPresenter)), isDismissible_(presentedModally)
{
}

// Must run on an instance owned by a shared_ptr, because shared_from_this is called. The view
// model holds this navigator strongly, while the navigator holds the controller only weakly, so
// this link forms no ownership cycle.
std::shared_ptr<ui::ViewController> CardNavigator::start()
{
    auto userProfileUseCase = std::make_shared<domain::UserProfileUseCase>(services_->authenticationService());
    auto loginUseCase = std::make_shared<domain::LoginUseCase>(domain::LoginUseCase::Providers(services_));
    auto dmcPackageUseCase = std::make_shared<domain::DMCPackageUseCase>(services_->dmcPackageService());
    auto webUrlUseCase = std::make_shared<domain::WebViewUseCase>(services_->localizedURLService());
    auto viewModel = CardViewModel::make(userProfileUseCase, loginUseCase, dmcPackageUseCase, webUrlUseCase,
                                         shared_from_this(), isDismissible_, rx::MainScheduler::instance(),
                                         std::make_shared<MembershipPassLibrary>());
    auto controller = CardViewController::make(viewModel, ui::Device::isCompact());
    viewController_ = controller;
    return controller;
}

// Presented in its own stack, the dismissal takes that whole presentation away.
void CardNavigator::closeDMC()
{
    // Does nothing once the controller has been released.
    if (auto controller = viewController_.lock())
        controller->dismiss(true);
}

void CardNavigator::navigateToAddPass(std::shared_ptr<const MembershipPass> pass)
{
    appNavigator_->navigate(Scene::addMembershipPass(std::move(pass)));
}

void CardNavigator::showActivityIndicator() { activityPresenter_->showActivityIndicator(ActivityViewPresenterStyle::dmc); }

void CardNavigator::hideActivityIndicator() { activityPresenter_->hideActivityIndicator(); }

// Only what the opener allows leaves the app; a stored pass opens in the app's own pass screen.
void CardNavigator::openURL(const std::optional<foundation::URL>& url)
{
    // The opener's result is discarded.
    if (url)
        (void)ui::URLOpener::open(url->absoluteString());
}

void CardNavigator::showErrorAlert(const std::string& message)
{
    // No alert is shown if the card screen has already gone.
    if (auto controller = viewController_.lock())
        presentDismissableAlert(*controller, "", message, localized("addToWallet.go.back.button.title"));
}

}  // namespace app
