#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AlertPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Offer.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/Services/AllServiceProviders.h"

#include <memory>
#include <string>

namespace app {

// What the offer details screen asks of its navigator while redeeming.
class OfferDetailsNavigatorType : public AlertPresenterType, public ErrorPresenterType, public ScreenNavigatorType {
public:
    virtual void navigateTo(const domain::OfferCode& offerCode, const domain::Offer& with,
                            const std::string& merchantName) = 0;
    // One alert with one button that only closes it; `with` is its title.
    virtual void showErrorAlert(const std::string& with, const std::string& message) = 0;
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
};

// Builds the details of one outlet offer with the redemption's use cases; the screen's view model
// keeps the navigator, which keeps the screen weakly.
class OfferDetailsNavigator final : public OfferDetailsNavigatorType,
                                    public std::enable_shared_from_this<OfferDetailsNavigator> {
public:
    OfferDetailsNavigator(const std::shared_ptr<domain::AllServiceProviders>& using_,
                          std::shared_ptr<AppNavigatorType> appNavigator,
                          std::shared_ptr<ActivityViewPresenterType> activityPresenter,
                          domain::OutletOffer outletOffer);

    std::shared_ptr<ui::ViewController> start() override;
    void navigateTo(const domain::OfferCode& offerCode, const domain::Offer& with,
                    const std::string& merchantName) override;
    // Shown on the screen while it lives; nothing otherwise.
    void showErrorAlert(const std::string& with, const std::string& message) override;
    void showError(const std::exception_ptr& error) override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<domain::OffersServiceType> offersService_;
    domain::OutletOffer outletOffer_;
    std::shared_ptr<domain::DataServiceType> imageService_;
    std::shared_ptr<domain::OfferCodeServiceType> offerCodeService_;
    std::shared_ptr<domain::OfferTokenServiceType> offerTokenService_;
    std::shared_ptr<domain::AuthenticationServiceType> authenticationService_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
};

}  // namespace app
