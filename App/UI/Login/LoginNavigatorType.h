#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/WebView/WebViewPresentableType.h"

namespace app {

// What the sign-in view model asks of its navigator.
class LoginNavigatorType : public ScreenNavigatorType, public WebViewPresentableType {
public:
    virtual void closeLogin() = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

}  // namespace app
