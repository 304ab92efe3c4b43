/*
 * Builds the profile details screen. start() makes the profile and web view use cases from the
 * held services, a view model given this navigator, and a controller that is kept only weakly.
 * navigateToURL passes the address's absolute string to the URL opener and discards the result.
 */
#include "App/UI/ProfileDetail/ProfileDetailNavigator.h"

#include "App/UI/ProfileDetail/ProfileDetailViewController.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModel.h"

#include "PhoneUI/Services/URLOpener.h"

namespace app {

ProfileDetailNavigator::ProfileDetailNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                               std::shared_ptr<AppNavigatorType> appNavigator)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator))
{
}

std::shared_ptr<ui::ViewController> ProfileDetailNavigator::start()
{
    auto userProfileUseCase = std::make_shared<domain::UserProfileUseCase>(services_->authenticationService());
    auto webViewUseCase = std::make_shared<domain::WebViewUseCase>(services_->localizedURLService());
    // shared_from_this needs this navigator to already be owned by a shared_ptr.
    auto viewModel = ProfileDetailViewModel::make(userProfileUseCase, webViewUseCase, shared_from_this());
    auto controller = ProfileDetailViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

// Only what the opener allows leaves the app.
void ProfileDetailNavigator::navigateToURL(const foundation::URL& url)
{
    (void)ui::URLOpener::open(url.absoluteString());
}

}  // namespace app
