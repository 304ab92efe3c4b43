#pragma once

#include "App/UI/ProfileDetail/ProfileDetailNavigator.h"

#include <string>
#include <vector>

namespace app::testing {

// The profile details' navigator, recording each page it is asked to open.
struct ProfileNavigatorRecorder final : ProfileDetailNavigatorType {
    void navigateToURL(const foundation::URL& url) override { urls.push_back(url.absoluteString()); }
    std::vector<std::string> urls;
};

}  // namespace app::testing
