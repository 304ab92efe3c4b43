#pragma once

#include <string>
#include <vector>

#include "Domain/Entity/Airport.h"

namespace domain::testing {

// The airports of a JSON list of objects with code, name, city and country (the real airports the
// bundled data is built from), each with lounges and offers. Throws when the file cannot be read.
std::vector<Airport> loadAirports(const std::string& path);

}  // namespace domain::testing
