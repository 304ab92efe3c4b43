/*
 * Builds a facility's localisation key, title and icon name from a case name looked up by the
 * facility's hashValue.
 */
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilityTexts.h"

#include "App/Shared/Extensions/Localized.h"

#include <array>
#include <string_view>

namespace app::LoungeFacility {

namespace {

// Indexed by hashValue, so the entries must follow the order of the domain cases, one for each of
// caseCount.
constexpr std::array<std::string_view, domain::LoungeFacility::caseCount> caseNames{
    "disable", "cnn",     "television", "internet", "nosmoke", "refresh", "nodmc", "aircon", "shower",
    "alcohol", "newsmag", "fltinfo",    "tel",      "conf",    "dmc",     "fax",   "wifi"};

std::string caseName(domain::LoungeFacility facility) { return std::string(caseNames[facility.hashValue()]); }

}  // namespace

std::string key(domain::LoungeFacility facility) { return "loungefacilities." + caseName(facility); }

std::string title(domain::LoungeFacility facility) { return localized(key(facility)); }

std::string imageName(domain::LoungeFacility facility) { return "fac_" + caseName(facility); }

}  // namespace app::LoungeFacility
