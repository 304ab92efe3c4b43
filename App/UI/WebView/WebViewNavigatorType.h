#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

namespace app {

// The web page screen's way to the full-screen activity indicator.
class WebViewNavigatorType : public ScreenNavigatorType {
public:
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

}  // namespace app
