#pragma once

#include <cstdint>
#include <string>

#include "Foundation/Date.h"

namespace domain {

// A redemption code made for one offer at one outlet, as the code store keeps it.
class OfferCode {
public:
    OfferCode(std::string code, foundation::Date creationDate, bool isSynced, std::string offerID,
              std::string offerOutletID, std::int64_t offerTokenID);

    const std::string& code() const { return code_; }
    const foundation::Date& creationDate() const { return creationDate_; }
    bool isSynced() const { return isSynced_; }
    const std::string& offerID() const { return offerID_; }
    const std::string& offerOutletID() const { return offerOutletID_; }
    std::int64_t offerTokenID() const { return offerTokenID_; }

    friend bool operator==(const OfferCode& a, const OfferCode& b);

private:
    std::string code_;
    foundation::Date creationDate_;
    bool isSynced_;
    std::string offerID_;
    std::string offerOutletID_;
    std::int64_t offerTokenID_;
};

// A redemption token issued for this device; every new code spends one.
class OfferToken {
public:
    OfferToken(std::int64_t tokenID, std::string deviceID, bool hasBeenUsed);

    std::int64_t tokenID() const { return tokenID_; }
    const std::string& deviceID() const { return deviceID_; }
    bool hasBeenUsed() const { return hasBeenUsed_; }

    friend bool operator==(const OfferToken& a, const OfferToken& b);

private:
    std::int64_t tokenID_;
    std::string deviceID_;
    bool hasBeenUsed_;
};

}  // namespace domain
