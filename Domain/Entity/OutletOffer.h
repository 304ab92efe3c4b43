#pragma once

#include <string>

namespace domain {

// One offer at one outlet; equality ignores isActive.
class OutletOffer {
public:
    OutletOffer(std::string outletId, std::string offerId, bool isActive);

    const std::string& outletId() const { return outletId_; }
    const std::string& offerId() const { return offerId_; }
    bool isActive() const { return isActive_; }

    friend bool operator==(const OutletOffer& a, const OutletOffer& b);

private:
    std::string outletId_;
    std::string offerId_;
    bool isActive_;
};

}  // namespace domain
