/*
 * Creates the sign-in screen and serves its view model. start builds fresh use cases from the
 * shared services, passes the navigator itself to the view model, and keeps the created controller
 * weakly for closeLogin. The activity indicator calls go to the activity presenter, and web pages
 * open through the app navigator as a web view scene.
 */
#include "App/UI/Login/LoginNavigator.h"

#include "App/UI/Login/LoginViewController.h"
#include "App/UI/Login/LoginViewModel.h"

#include "Domain/Services/LoginUseCase.h"
#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

namespace app {

LoginNavigator::LoginNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                               std::shared_ptr<AppNavigatorType> appNavigator,
                               std::shared_ptr<ActivityViewPresenterType> activityPresenter, bool isSessionExpired,
                               std::optional<rx::Observable<LoadingViewState>> loadingViewState)
    : services_(std::move(using_)),
      appNavigator_(std::move(appNavigator)),
      activityPresenter_(std::move(activityPresenter)),
      isSessionExpired_(isSessionExpired),
      loadingViewState_(std::move(loadingViewState))
{
}

void LoginNavigator::closeLogin()
{
    // Dismissed with animation.
    if (auto controller = viewController_.lock())
        controller->dismiss(true);
}

void LoginNavigator::showActivityIndicator()
{
    activityPresenter_->showActivityIndicator();
}

void LoginNavigator::hideActivityIndicator()
{
    activityPresenter_->hideActivityIndicator();
}

std::shared_ptr<ui::ViewController> LoginNavigator::start()
{
    // Each call to start makes new use cases and a new view model.
    auto loginUseCase = std::make_shared<domain::LoginUseCase>(domain::LoginUseCase::Providers(services_));
    auto profileUseCase = std::make_shared<domain::UserProfileUseCase>(services_->authenticationService());
    auto webViewUseCase = std::make_shared<domain::WebViewUseCase>(services_->localizedURLService());
    // shared_from_this requires the navigator to be owned by a shared_ptr before start is called.
    auto viewModel = LoginViewModel::make(loginUseCase, profileUseCase, webViewUseCase, shared_from_this(),
                                          isSessionExpired_, loadingViewState_);
    auto controller = LoginViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

void LoginNavigator::navigateToWebView(const WebViewConfigs& with)
{
    // The configuration is passed to the app navigator unchanged, inside a web view scene.
    appNavigator_->navigate(Scene::webView(with));
}

}  // namespace app
