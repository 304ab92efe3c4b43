/*
 * Builds a lounge from its texts, an optional terminal code and its facilities, and defines when
 * two lounges are equal.
 */
#include "Domain/Entity/Lounge.h"

#include <utility>

#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

// Only terminalCode may be absent; every other text is always present, though it may be empty.
Lounge::Lounge(std::string code, std::string name, std::string airportCode,
               std::optional<std::string> terminalCode, std::string location, std::string conditions,
               std::string additionalInformation, std::string openingHours,
               std::vector<LoungeFacility> facilities)
    : code_(std::move(code)), name_(std::move(name)), airportCode_(std::move(airportCode)),
      terminalCode_(std::move(terminalCode)), location_(std::move(location)),
      conditions_(std::move(conditions)), additionalInformation_(std::move(additionalInformation)),
      openingHours_(std::move(openingHours)), facilities_(std::move(facilities)) {}

bool operator==(const Lounge& a, const Lounge& b) {
    // Every text is compared with detail::textEqual and the terminal code with optionalTextEqual.
    // The facilities use vector ==, which needs the same count in the same order.
    return textEqual(a.code_, b.code_) && textEqual(a.name_, b.name_) &&
           textEqual(a.airportCode_, b.airportCode_) && detail::optionalTextEqual(a.terminalCode_, b.terminalCode_) &&
           textEqual(a.location_, b.location_) && textEqual(a.conditions_, b.conditions_) &&
           textEqual(a.additionalInformation_, b.additionalInformation_) &&
           textEqual(a.openingHours_, b.openingHours_) && a.facilities_ == b.facilities_;
}

}  // namespace domain
