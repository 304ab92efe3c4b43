#pragma once

#include "Domain/Entity/Offer.h"
#include "Domain/Entity/Outlet.h"
#include "Domain/Entity/OutletOffer.h"

namespace domain {

// One offer at one outlet, as the offers service delivers it.
class OfferData {
public:
    OfferData(OutletOffer outletOffer, Outlet outlet, Offer offer);

    const OutletOffer& outletOffer() const { return outletOffer_; }
    const Outlet& outlet() const { return outlet_; }
    const Offer& offer() const { return offer_; }

    friend bool operator==(const OfferData& a, const OfferData& b);

private:
    OutletOffer outletOffer_;
    Outlet outlet_;
    Offer offer_;
};

}  // namespace domain
