#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/Services/AllServiceProviders.h"

#include <memory>
#include <string>

namespace app {

class OffersListNavigatorType : public ErrorPresenterType {
public:
    virtual ~OffersListNavigatorType() = default;
    virtual void navigateToOffer(const domain::OutletOffer& outletOffer) = 0;
};

// Builds the offers of one category at an airport or a terminal; the screen's view model keeps
// the navigator, which keeps the screen weakly.
class OffersListNavigator final : public OffersListNavigatorType,
                                  public ScreenNavigatorType,
                                  public std::enable_shared_from_this<OffersListNavigator> {
public:
    // `category` is the category's raw text.
    OffersListNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                        std::shared_ptr<AppNavigatorType> appNavigator,
                        domain::EitherAirportOrTerminal terminalOrAirport, std::string category);

    // A new use case, view model and controller on every call.
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToOffer(const domain::OutletOffer& outletOffer) override;
    void showError(const std::exception_ptr& error) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::EitherAirportOrTerminal terminalOrAirport_;
    std::string category_;
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
