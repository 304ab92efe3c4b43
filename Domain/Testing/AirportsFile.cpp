/*
 * Builds test airports from a JSON array file, throwing std::runtime_error naming the path when it
 * cannot be opened; every entry gets true for both trailing constructor arguments.
 */
#include "Domain/Testing/AirportsFile.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace domain::testing {

std::vector<Airport> loadAirports(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<Airport> loaded;
    for (const auto& entry : nlohmann::json::parse(file)) {
        // at() throws on a missing key and get<std::string> on a non-string value, so one
        // malformed entry aborts the whole load.
        loaded.emplace_back(entry.at("code").get<std::string>(), entry.at("name").get<std::string>(),
                            entry.at("city").get<std::string>(), entry.at("country").get<std::string>(), true, true);
    }
    return loaded;
}

}  // namespace domain::testing
