#pragma once

#include "Foundation/URL.h"

namespace app {

class ProfileDetailNavigatorType {
public:
    virtual ~ProfileDetailNavigatorType() = default;
    // Opens the address outside the app, through the app's opener.
    virtual void navigateToURL(const foundation::URL& url) = 0;
};

}  // namespace app
