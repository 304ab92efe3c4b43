#pragma once

#include <cstdint>
#include <string>

#include "Foundation/Date.h"

namespace domain {

// One lounge visit of the member, with its own charge (amount and currency).
class Visit {
public:
    Visit(std::string visitReference, foundation::Date visitDate, foundation::Date creationDate,
          std::string loungeCode, std::int64_t totalVisitors, std::string memberChargeCurrency,
          double memberChargeFee);

    const std::string& visitReference() const { return visitReference_; }
    const foundation::Date& visitDate() const { return visitDate_; }
    const foundation::Date& creationDate() const { return creationDate_; }
    const std::string& loungeCode() const { return loungeCode_; }
    std::int64_t totalVisitors() const { return totalVisitors_; }
    const std::string& memberChargeCurrency() const { return memberChargeCurrency_; }
    double memberChargeFee() const { return memberChargeFee_; }

    // The fee compares numerically: 0.0 equals -0.0 and NaN equals nothing.
    friend bool operator==(const Visit& a, const Visit& b);

private:
    std::string visitReference_;
    foundation::Date visitDate_;
    foundation::Date creationDate_;
    std::string loungeCode_;
    std::int64_t totalVisitors_;
    std::string memberChargeCurrency_;
    double memberChargeFee_;
};

}  // namespace domain
