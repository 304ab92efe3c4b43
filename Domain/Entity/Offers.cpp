/*
 * Implements the constructors and equality for Offer, Outlet, OutletOffer, OfferSet, OfferSetOffer
 * and OfferData. Each constructor moves its arguments into the members. Equality is by identity:
 * each type compares only its identifier texts through textEqual. OfferData combines the
 * equalities of its three parts, so it too compares identifiers only.
 */
#include <utility>

#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/OfferSet.h"
#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

Offer::Offer(std::string offerId, std::string offerTitle, std::string offerDescription,
             std::vector<std::string> policies, std::string type,
             std::vector<std::string> redemptionInstructions, std::string lastUnpublishedDate,
             std::int64_t discountPercent, OfferCategory category, foundation::Date startDate,
             foundation::Date endDate, bool isPublished)
    : offerId_(std::move(offerId)), offerTitle_(std::move(offerTitle)),
      offerDescription_(std::move(offerDescription)), policies_(std::move(policies)),
      type_(std::move(type)), redemptionInstructions_(std::move(redemptionInstructions)),
      lastUnpublishedDate_(std::move(lastUnpublishedDate)), discountPercent_(discountPercent),
      category_(category), startDate_(startDate), endDate_(endDate), isPublished_(isPublished) {}

// Title, dates, category and isPublished are ignored.
bool operator==(const Offer& a, const Offer& b) { return textEqual(a.offerId_, b.offerId_); }

Outlet::Outlet(std::string outletId, std::string offerOutletId, std::string name,
               std::optional<std::string> cgTerminalCode, std::string airportCode,
               std::string openingHoursDescription, std::string outletDirections,
               std::string nearestGate)
    : outletId_(std::move(outletId)), offerOutletId_(std::move(offerOutletId)),
      name_(std::move(name)), cgTerminalCode_(std::move(cgTerminalCode)),
      airportCode_(std::move(airportCode)), openingHoursDescription_(std::move(openingHoursDescription)),
      outletDirections_(std::move(outletDirections)), nearestGate_(std::move(nearestGate)) {}

// offerOutletId and the descriptive texts are ignored, so two outlets with the same outletId but
// different offerOutletId compare equal.
bool operator==(const Outlet& a, const Outlet& b) { return textEqual(a.outletId_, b.outletId_); }

OutletOffer::OutletOffer(std::string outletId, std::string offerId, bool isActive)
    : outletId_(std::move(outletId)), offerId_(std::move(offerId)), isActive_(isActive) {}

// The pair of outletId and offerId identifies the link; isActive is left out, so toggling it keeps
// the link equal.
bool operator==(const OutletOffer& a, const OutletOffer& b) {
    return textEqual(a.outletId_, b.outletId_) && textEqual(a.offerId_, b.offerId_);
}

OfferSet::OfferSet(std::string offerSetId, bool isActive, std::string name)
    : offerSetId_(std::move(offerSetId)), isActive_(isActive), name_(std::move(name)) {}

// name and isActive are ignored.
bool operator==(const OfferSet& a, const OfferSet& b) { return textEqual(a.offerSetId_, b.offerSetId_); }

OfferSetOffer::OfferSetOffer(std::string offerSetId, std::string offerId)
    : offerSetId_(std::move(offerSetId)), offerId_(std::move(offerId)) {}

bool operator==(const OfferSetOffer& a, const OfferSetOffer& b) {
    return textEqual(a.offerSetId_, b.offerSetId_) && textEqual(a.offerId_, b.offerId_);
}

OfferData::OfferData(OutletOffer outletOffer, Outlet outlet, Offer offer)
    : outletOffer_(std::move(outletOffer)), outlet_(std::move(outlet)), offer_(std::move(offer)) {}

// Chains the three identity checks, so an offer whose title was updated still gives an OfferData
// equal to the old one.
bool operator==(const OfferData& a, const OfferData& b) {
    return a.outletOffer_ == b.outletOffer_ && a.outlet_ == b.outlet_ && a.offer_ == b.offer_;
}

}  // namespace domain
