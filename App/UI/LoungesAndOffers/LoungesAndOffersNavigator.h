#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/OfferCategory.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/Services/AllServiceProviders.h"

#include <memory>

namespace app {

class LoungesAndOffersNavigatorType : public ErrorPresenterType, public ScreenNavigatorType {
public:
    virtual void navigateToLounge(const domain::Lounge& lounge) = 0;
    virtual void navigateToLoungeList(const domain::EitherAirportOrTerminal& for_) = 0;
    virtual void navigateToOffer(const domain::OutletOffer& outletOffer) = 0;
    virtual void navigateToOffersList(const domain::EitherAirportOrTerminal& for_, domain::OfferCategory with) = 0;
};

// Builds the overview of one airport or terminal; its view model keeps the navigator, which
// keeps the screen weakly. Every move out of the overview is a scene for the application
// navigator.
class LoungesAndOffersNavigator final : public LoungesAndOffersNavigatorType,
                                        public std::enable_shared_from_this<LoungesAndOffersNavigator> {
public:
    LoungesAndOffersNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                              std::shared_ptr<AppNavigatorType> appNavigator,
                              domain::EitherAirportOrTerminal terminalOrAirport);

    // New use cases, view model and controller on every call.
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToLounge(const domain::Lounge& lounge) override;
    void navigateToLoungeList(const domain::EitherAirportOrTerminal& for_) override;
    void navigateToOffer(const domain::OutletOffer& outletOffer) override;
    void navigateToOffersList(const domain::EitherAirportOrTerminal& for_, domain::OfferCategory with) override;
    void showError(const std::exception_ptr& error) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::EitherAirportOrTerminal terminalOrAirport_;
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
