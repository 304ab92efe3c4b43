#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Services/AllServiceProviders.h"

#include "Foundation/URL.h"

#include <memory>

namespace app {

class ProfileDetailNavigatorType {
public:
    virtual ~ProfileDetailNavigatorType() = default;
    // Opens the address outside the app, through the app's opener.
    virtual void navigateToURL(const foundation::URL& url) = 0;
};

// Builds the profile details screen and opens outside pages for it; lives as long as the screen's
// view model keeps it.
class ProfileDetailNavigator final : public ProfileDetailNavigatorType,
                                     public ScreenNavigatorType,
                                     public std::enable_shared_from_this<ProfileDetailNavigator> {
public:
    ProfileDetailNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                           std::shared_ptr<AppNavigatorType> appNavigator);

    // A new screen at every call.
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToURL(const foundation::URL& url) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    const std::shared_ptr<domain::AllServiceProviders> services_;
    const std::shared_ptr<AppNavigatorType> appNavigator_;
};

}  // namespace app
