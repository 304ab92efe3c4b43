#pragma once

#include "Domain/Entity/LoungeFacility.h"

#include <string>

// What the app adds to a lounge facility: its localisation key, its title and its icon, all
// named after the facility's case, not its code ("fac_television" for "TV").
namespace app::LoungeFacility {

// "loungefacilities." and the case name.
std::string key(domain::LoungeFacility facility);
// The key's text in the current language, read at each call.
std::string title(domain::LoungeFacility facility);
// "fac_" and the case name.
std::string imageName(domain::LoungeFacility facility);

}  // namespace app::LoungeFacility
