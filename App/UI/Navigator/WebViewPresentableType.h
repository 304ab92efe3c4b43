#pragma once

#include "App/UI/Navigator/WebViewConfigs.h"

namespace app {

// A navigator that can open a web page.
class WebViewPresentableType {
public:
    virtual ~WebViewPresentableType() = default;
    virtual void navigateToWebView(const WebViewConfigs& with) = 0;
};

}  // namespace app
