#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/WebViewPresentableType.h"

#include "Domain/Services/AllServiceProviders.h"

#include <memory>

namespace app {

// Where the account screen leads; each request is one scene for the application navigator.
class AccountNavigatorType : public ScreenNavigatorType, public WebViewPresentableType {
public:
    virtual void navigateToLogin() = 0;
    virtual void navigateToLanguageSettings() = 0;
    virtual void navigateToVisitHistory() = 0;
    virtual void navigateToProfileDetails() = 0;
    void navigateToWebView(const WebViewConfigs& with) override = 0;
};

// The account tab's root, built once by the application navigator. The screen's model keeps
// this navigator through its rows' actions; the navigator keeps the screen weakly.
class AccountNavigator final : public AccountNavigatorType, public std::enable_shared_from_this<AccountNavigator> {
public:
    AccountNavigator(std::shared_ptr<domain::AllServiceProviders> using_, std::shared_ptr<AppNavigatorType> appNavigator);

    std::shared_ptr<ui::ViewController> start() override;
    void navigateToLogin() override;
    void navigateToLanguageSettings() override;
    void navigateToVisitHistory() override;
    void navigateToProfileDetails() override;
    void navigateToWebView(const WebViewConfigs& with) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
};

}  // namespace app
