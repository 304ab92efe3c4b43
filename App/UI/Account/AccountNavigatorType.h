#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/WebView/WebViewPresentableType.h"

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

}  // namespace app
