#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/LoadingViewStateType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/WebViewPresentableType.h"

#include "Domain/Services/AllServiceProviders.h"

#include <memory>
#include <optional>

namespace app {

// What the sign-in view model asks of its navigator.
class LoginNavigatorType : public ScreenNavigatorType, public WebViewPresentableType {
public:
    virtual void closeLogin() = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

// Builds the sign-in screen for one presentation of it; then closes it, covers the window while
// a sign-in runs and opens the web pages the screen asks for. The screen's view model keeps the
// navigator, which keeps the screen weakly.
class LoginNavigator final : public LoginNavigatorType, public std::enable_shared_from_this<LoginNavigator> {
public:
    LoginNavigator(std::shared_ptr<domain::AllServiceProviders> using_, std::shared_ptr<AppNavigatorType> appNavigator,
                   std::shared_ptr<ActivityViewPresenterType> activityPresenter, bool isSessionExpired,
                   std::optional<rx::Observable<LoadingViewState>> loadingViewState);

    // Dismisses the presented screen; nothing once it is gone.
    void closeLogin() override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToWebView(const WebViewConfigs& with) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
    bool isSessionExpired_;
    std::optional<rx::Observable<LoadingViewState>> loadingViewState_;
};

}  // namespace app
