#pragma once

#include <string>

namespace domain {

// A named set of offers; sets are equal when their identifiers are.
class OfferSet {
public:
    OfferSet(std::string offerSetId, bool isActive, std::string name);

    const std::string& offerSetId() const { return offerSetId_; }
    bool isActive() const { return isActive_; }
    const std::string& name() const { return name_; }

    friend bool operator==(const OfferSet& a, const OfferSet& b);

private:
    std::string offerSetId_;
    bool isActive_;
    std::string name_;
};

// The pairing of one offer set with one offer.
class OfferSetOffer {
public:
    OfferSetOffer(std::string offerSetId, std::string offerId);

    const std::string& offerSetId() const { return offerSetId_; }
    const std::string& offerId() const { return offerId_; }

    friend bool operator==(const OfferSetOffer& a, const OfferSetOffer& b);

private:
    std::string offerSetId_;
    std::string offerId_;
};

}  // namespace domain
