#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app::testing {

// Every text and blob value of every table of the SQLite file, opened read-only, each as
// "<table>: <value>"; a file that cannot be read gives one line saying so.
std::vector<std::string> storedTexts(const std::filesystem::path& file);

}  // namespace app::testing
