#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/OfferCode/OfferCodeViewModel.h"

#include <memory>
#include <string>

namespace app {

// Builds the offer code screen for a code the member has just been given and closes it on
// request; it needs no data service.
class OfferCodeNavigator final : public OfferCodeNavigatorType,
                                 public std::enable_shared_from_this<OfferCodeNavigator> {
public:
    OfferCodeNavigator(domain::OfferCode with, domain::Offer offer, std::string merchantName,
                       std::shared_ptr<AppNavigatorType> appNavigator);

    std::shared_ptr<ui::ViewController> start() override;
    // Dismisses the screen while it lives; nothing otherwise.
    void dismissOfferCode() override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::OfferCode offerCode_;
    domain::Offer offer_;
    std::string merchantName_;
};

}  // namespace app
