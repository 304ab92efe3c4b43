#pragma once

#include <optional>
#include <string>

namespace domain {

// A shop, spa or restaurant where offers are redeemed. Outlets are equal when their identifiers are.
class Outlet {
public:
    Outlet(std::string outletId, std::string offerOutletId, std::string name,
           std::optional<std::string> cgTerminalCode, std::string airportCode,
           std::string openingHoursDescription, std::string outletDirections,
           std::string nearestGate);

    const std::string& outletId() const { return outletId_; }
    // The outlet's number inside redemption codes; distinct from outletId.
    const std::string& offerOutletId() const { return offerOutletId_; }
    const std::string& name() const { return name_; }
    const std::optional<std::string>& cgTerminalCode() const { return cgTerminalCode_; }
    const std::string& airportCode() const { return airportCode_; }
    const std::string& openingHoursDescription() const { return openingHoursDescription_; }
    const std::string& outletDirections() const { return outletDirections_; }
    const std::string& nearestGate() const { return nearestGate_; }

    friend bool operator==(const Outlet& a, const Outlet& b);

private:
    std::string outletId_;
    std::string offerOutletId_;
    std::string name_;
    std::optional<std::string> cgTerminalCode_;
    std::string airportCode_;
    std::string openingHoursDescription_;
    std::string outletDirections_;
    std::string nearestGate_;
};

}  // namespace domain
