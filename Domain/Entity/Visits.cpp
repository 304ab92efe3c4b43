/*
 * Implements Visit, VisitCharge, Entitlement and Allocation. Each constructor moves texts in and
 * copies numbers and dates. Each equality compares all fields, with texts compared canonically
 * through textEqual. An Allocation nests two Entitlements, each nesting a VisitCharge, so
 * comparing allocations descends through all three equalities.
 */
#include <utility>

#include "Domain/Entity/Allocation.h"
#include "Domain/Entity/TextEquality.h"
#include "Domain/Entity/Visit.h"

namespace domain {

using detail::textEqual;

Visit::Visit(std::string visitReference, foundation::Date visitDate, foundation::Date creationDate,
             std::string loungeCode, std::int64_t totalVisitors, std::string memberChargeCurrency,
             double memberChargeFee)
    : visitReference_(std::move(visitReference)), visitDate_(visitDate), creationDate_(creationDate),
      loungeCode_(std::move(loungeCode)), totalVisitors_(totalVisitors),
      memberChargeCurrency_(std::move(memberChargeCurrency)), memberChargeFee_(memberChargeFee) {}

// The fee uses double ==, so amounts reached by different rounding, such as 0.1 + 0.2 versus 0.3,
// compare unequal.
bool operator==(const Visit& a, const Visit& b) {
    return textEqual(a.visitReference_, b.visitReference_) && a.visitDate_ == b.visitDate_ &&
           a.creationDate_ == b.creationDate_ && textEqual(a.loungeCode_, b.loungeCode_) &&
           a.totalVisitors_ == b.totalVisitors_ &&
           textEqual(a.memberChargeCurrency_, b.memberChargeCurrency_) &&
           a.memberChargeFee_ == b.memberChargeFee_;
}

// Unlike Visit's double fee, fee is kept as text, so "10.0" and "10.00" compare unequal.
VisitCharge::VisitCharge(std::string fee, std::string currency, std::string typeCode)
    : fee_(std::move(fee)), currency_(std::move(currency)), typeCode_(std::move(typeCode)) {}

bool operator==(const VisitCharge& a, const VisitCharge& b) {
    return textEqual(a.fee_, b.fee_) && textEqual(a.currency_, b.currency_) &&
           textEqual(a.typeCode_, b.typeCode_);
}

// used, pending and remaining are stored as given, and nothing checks that they add up to the
// entitlement.
Entitlement::Entitlement(VisitCharge visitCharge, std::string entitlement, std::int64_t used,
                         std::int64_t pending, std::int64_t remaining)
    : visitCharge_(std::move(visitCharge)), entitlement_(std::move(entitlement)), used_(used),
      pending_(pending), remaining_(remaining) {}

bool operator==(const Entitlement& a, const Entitlement& b) {
    return a.visitCharge_ == b.visitCharge_ && textEqual(a.entitlement_, b.entitlement_) &&
           a.used_ == b.used_ && a.pending_ == b.pending_ && a.remaining_ == b.remaining_;
}

// An absent validity date compares equal only to another absent one.
Allocation::Allocation(foundation::Date creationDate, bool sharedMemberGuestAllowance,
                       std::string freeGuestsPerExperience, Entitlement guestEntitlement,
                       Entitlement memberEntitlement, std::optional<foundation::Date> validFromDate,
                       std::optional<foundation::Date> validToDate)
    : creationDate_(creationDate), sharedMemberGuestAllowance_(sharedMemberGuestAllowance),
      freeGuestsPerExperience_(std::move(freeGuestsPerExperience)),
      guestEntitlement_(std::move(guestEntitlement)), memberEntitlement_(std::move(memberEntitlement)),
      validFromDate_(validFromDate), validToDate_(validToDate) {}

// The shared-allowance flag and both entitlements take part, so a change to any count in either
// entitlement breaks equality.
bool operator==(const Allocation& a, const Allocation& b) {
    return a.creationDate_ == b.creationDate_ &&
           a.sharedMemberGuestAllowance_ == b.sharedMemberGuestAllowance_ &&
           textEqual(a.freeGuestsPerExperience_, b.freeGuestsPerExperience_) &&
           a.guestEntitlement_ == b.guestEntitlement_ && a.memberEntitlement_ == b.memberEntitlement_ &&
           a.validFromDate_ == b.validFromDate_ && a.validToDate_ == b.validToDate_;
}

}  // namespace domain
