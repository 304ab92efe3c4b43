#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace external {

class Database;

// What was carried over from a damaged store into the new one made in its place.
struct Salvage {
    std::vector<std::string> kept; // tables copied whole
    std::string lost;              // what was not kept and why; empty when nothing was lost
};

// Copies the member's data (profile, allocation, visits, offer codes and tokens), the pool tokens
// already drawn and the remembered user name from the damaged store at `damaged` into `fresh`,
// which must be empty. The damaged file is only read. A table is copied only when its pages pass
// SQLite's structural check and it reads to the end; the member's other tables only with the
// profile, since without it the member signs in again and that fetches them anew.
Salvage salvageMemberData(Database& fresh, const std::filesystem::path& damaged);

} // namespace external
