#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Services/AllServiceProviders.h"

#include <memory>

namespace app {

// Where the home screen leads.
class HomeNavigatorType : public ScreenNavigatorType {
public:
    virtual void navigateToSearch() = 0;
    virtual void navigateToLogin() = 0;
    virtual void navigateToRegister() = 0;
};

// Builds the home screen; its view model keeps the navigator, which keeps the screen weakly.
class HomeNavigator final : public HomeNavigatorType, public std::enable_shared_from_this<HomeNavigator> {
public:
    HomeNavigator(std::shared_ptr<domain::AllServiceProviders> using_, std::shared_ptr<AppNavigatorType> appNavigator);

    // A new use case, view model and controller on every call.
    std::shared_ptr<ui::ViewController> start() override;

    void navigateToSearch() override;
    void navigateToLogin() override;
    // Nothing leads to a registration from here.
    void navigateToRegister() override {}

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
