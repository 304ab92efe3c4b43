/*
 * Value types for a member's lounge allowance. An Allocation holds a member and a guest
 * Entitlement, plus optional validity bounds. Each Entitlement carries its VisitCharge and its
 * counts of used, pending and remaining visits. None of these types has setters, so their fields
 * change only by construction or assignment.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Foundation/Date.h"

namespace domain {

// The charge per visit under an entitlement; the fee is already text.
class VisitCharge {
public:
    // All three parts are plain text, so nothing here parses or rounds the fee.
    VisitCharge(std::string fee, std::string currency, std::string typeCode);

    const std::string& fee() const { return fee_; }
    const std::string& currency() const { return currency_; }
    const std::string& typeCode() const { return typeCode_; }

    friend bool operator==(const VisitCharge& a, const VisitCharge& b);

private:
    std::string fee_;
    std::string currency_;
    std::string typeCode_;
};

// One allowance of visits.
class Entitlement {
public:
    // Compare remaining() with infinityRepresentation before any arithmetic or display. It is the
    // largest int64, so adding to it overflows and printing it shows a huge number rather than
    // unlimited.
    struct Constant {
        // A remaining count equal to this means unlimited visits.
        static constexpr std::int64_t infinityRepresentation = std::numeric_limits<std::int64_t>::max();
    };

    Entitlement(VisitCharge visitCharge, std::string entitlement, std::int64_t used,
                std::int64_t pending, std::int64_t remaining);

    // The getters return references into the object, valid only while it lives.
    const VisitCharge& visitCharge() const { return visitCharge_; }
    const std::string& entitlement() const { return entitlement_; }
    std::int64_t used() const { return used_; }
    std::int64_t pending() const { return pending_; }
    std::int64_t remaining() const { return remaining_; }

    friend bool operator==(const Entitlement& a, const Entitlement& b);

private:
    VisitCharge visitCharge_;
    std::string entitlement_;
    std::int64_t used_;
    std::int64_t pending_;
    std::int64_t remaining_;
};

// The member's current allowance of lounge visits, for the member and the guests.
class Allocation {
public:
    // Either validity date may be absent, so check before reading it.
    Allocation(foundation::Date creationDate, bool sharedMemberGuestAllowance,
               std::string freeGuestsPerExperience, Entitlement guestEntitlement,
               Entitlement memberEntitlement, std::optional<foundation::Date> validFromDate,
               std::optional<foundation::Date> validToDate);

    const foundation::Date& creationDate() const { return creationDate_; }
    bool sharedMemberGuestAllowance() const { return sharedMemberGuestAllowance_; }
    const std::string& freeGuestsPerExperience() const { return freeGuestsPerExperience_; }
    // The guest and member entitlements are separate objects even when sharedMemberGuestAllowance
    // is true; this type does not tie them together.
    const Entitlement& guestEntitlement() const { return guestEntitlement_; }
    const Entitlement& memberEntitlement() const { return memberEntitlement_; }
    const std::optional<foundation::Date>& validFromDate() const { return validFromDate_; }
    const std::optional<foundation::Date>& validToDate() const { return validToDate_; }

    friend bool operator==(const Allocation& a, const Allocation& b);

private:
    foundation::Date creationDate_;
    bool sharedMemberGuestAllowance_;
    std::string freeGuestsPerExperience_;
    Entitlement guestEntitlement_;
    Entitlement memberEntitlement_;
    std::optional<foundation::Date> validFromDate_;
    std::optional<foundation::Date> validToDate_;
};

}  // namespace domain
