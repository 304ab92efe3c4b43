/*
 * Holds one lounge as an immutable value: the constructor takes every field, and the class offers
 * only const getters, so a Lounge changes only by building a new one. A lounge is tied to its
 * airport by airportCode and, when present, to a terminal by terminalCode. Its facilities are
 * LoungeFacility cases, so each one carries a fixed raw code.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/LoungeFacility.h"

namespace domain {

// An airport lounge of the programme.
class Lounge {
public:
    Lounge(std::string code, std::string name, std::string airportCode,
           std::optional<std::string> terminalCode, std::string location, std::string conditions,
           std::string additionalInformation, std::string openingHours,
           std::vector<LoungeFacility> facilities);

    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }
    const std::string& airportCode() const { return airportCode_; }
    const std::optional<std::string>& terminalCode() const { return terminalCode_; }
    const std::string& location() const { return location_; }
    const std::string& conditions() const { return conditions_; }
    const std::string& additionalInformation() const { return additionalInformation_; }
    const std::string& openingHours() const { return openingHours_; }
    // Returns a reference into this Lounge, so it stays valid only while the Lounge lives.
    const std::vector<LoungeFacility>& facilities() const { return facilities_; }

    friend bool operator==(const Lounge& a, const Lounge& b);

private:
    std::string code_;
    std::string name_;
    std::string airportCode_;
    std::optional<std::string> terminalCode_;
    std::string location_;
    std::string conditions_;
    std::string additionalInformation_;
    std::string openingHours_;
    std::vector<LoungeFacility> facilities_;
};

}  // namespace domain
