/*
 * Declares Offer as an immutable value: every field is set once by the constructor and read back
 * through const getters. The validity period uses foundation::Date. lastUnpublishedDate stays raw
 * text, and category is an OfferCategory case.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Domain/Entity/OfferCategory.h"
#include "Foundation/Date.h"

namespace domain {

// One deal of the programme. Offers are equal when their identifiers are.
class Offer {
public:
    Offer(std::string offerId, std::string offerTitle, std::string offerDescription,
          std::vector<std::string> policies, std::string type,
          std::vector<std::string> redemptionInstructions, std::string lastUnpublishedDate,
          std::int64_t discountPercent, OfferCategory category, foundation::Date startDate,
          foundation::Date endDate, bool isPublished);

    const std::string& offerId() const { return offerId_; }
    const std::string& offerTitle() const { return offerTitle_; }
    const std::string& offerDescription() const { return offerDescription_; }
    // Kept in the order given to the constructor.
    const std::vector<std::string>& policies() const { return policies_; }
    const std::string& type() const { return type_; }
    const std::vector<std::string>& redemptionInstructions() const { return redemptionInstructions_; }
    // Kept as received text, unlike startDate and endDate, so no date parsing happens for it.
    const std::string& lastUnpublishedDate() const { return lastUnpublishedDate_; }
    // No range is enforced here, so a value outside 0 to 100 passes through unchanged.
    std::int64_t discountPercent() const { return discountPercent_; }
    OfferCategory category() const { return category_; }
    const foundation::Date& startDate() const { return startDate_; }
    const foundation::Date& endDate() const { return endDate_; }
    bool isPublished() const { return isPublished_; }

    // Two offers with the same id but different titles, dates or publish state compare equal, so
    // == cannot tell a stale copy of an offer from a fresh one.
    friend bool operator==(const Offer& a, const Offer& b);

private:
    std::string offerId_;
    std::string offerTitle_;
    std::string offerDescription_;
    std::vector<std::string> policies_;
    std::string type_;
    std::vector<std::string> redemptionInstructions_;
    std::string lastUnpublishedDate_;
    std::int64_t discountPercent_;
    OfferCategory category_;
    foundation::Date startDate_;
    foundation::Date endDate_;
    bool isPublished_;
};

}  // namespace domain
