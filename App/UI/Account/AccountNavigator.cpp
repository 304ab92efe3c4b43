/*
 * Builds the account screen and turns its navigation requests into scenes for the application
 * navigator. start wires fresh use cases into the screen's model together with this navigator, and
 * keeps only a weak reference to the controller it returns.
 */
#include "App/UI/Account/AccountNavigator.h"

#include "App/UI/Account/AccountViewController.h"
#include "App/UI/Account/AccountViewModel.h"
#include "App/UI/Navigator/Scene.h"

namespace app {

AccountNavigator::AccountNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                                   std::shared_ptr<AppNavigatorType> appNavigator)
    : services_(std::move(using_)), appNavigator_(std::move(appNavigator))
{
}

std::shared_ptr<ui::ViewController> AccountNavigator::start()
{
    auto fetchAllocationUseCase = std::make_shared<domain::FetchAllocationUseCase>(services_);
    auto updateAllocationUseCase = std::make_shared<domain::UpdateAllocationUseCase>(services_);
    auto loginUseCase = std::make_shared<domain::LoginUseCase>(services_);
    auto webViewUseCase = std::make_shared<domain::WebViewUseCase>(services_->localizedURLService());
    auto userProfileUseCase = std::make_shared<domain::UserProfileUseCase>(services_->authenticationService());
    // shared_from_this needs the navigator to be owned by a std::shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    auto viewModel = std::make_shared<AccountViewModel>(fetchAllocationUseCase, updateAllocationUseCase, loginUseCase,
                                                        webViewUseCase, userProfileUseCase, shared_from_this());
    auto controller = AccountViewController::make(viewModel);
    // Held weakly, so viewController() returns null once whoever received the controller lets it
    // go.
    viewController_ = controller;
    return controller;
}

void AccountNavigator::navigateToLogin() { appNavigator_->navigate(Scene::login(false)); }

void AccountNavigator::navigateToLanguageSettings() { appNavigator_->navigate(Scene::languageSettings()); }

void AccountNavigator::navigateToVisitHistory() { appNavigator_->navigate(Scene::visitHistory()); }

void AccountNavigator::navigateToProfileDetails() { appNavigator_->navigate(Scene::profileDetails()); }

void AccountNavigator::navigateToWebView(const WebViewConfigs& with) { appNavigator_->navigate(Scene::webView(with)); }

}  // namespace app
