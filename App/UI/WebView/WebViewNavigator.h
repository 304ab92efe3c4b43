#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/WebViewConfigs.h"

#include "Domain/Services/AllServiceProviders.h"

#include <memory>

namespace app {

// The web page screen's way to the full-screen activity indicator.
class WebViewNavigatorType : public ScreenNavigatorType {
public:
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

// Builds the web page screen of one configuration. The screen keeps the navigator, which keeps
// nothing of the screen, so both go when the screen is closed.
class WebViewNavigator final : public WebViewNavigatorType, public std::enable_shared_from_this<WebViewNavigator> {
public:
    WebViewNavigator(std::shared_ptr<domain::AllServiceProviders> using_, WebViewConfigs configs,
                     std::shared_ptr<ActivityViewPresenterType> activityPresenter);

    // A new use case, view model and controller at every call.
    std::shared_ptr<ui::ViewController> start() override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;

private:
    std::shared_ptr<domain::AllServiceProviders> services_;
    WebViewConfigs configs_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
};

}  // namespace app
