#pragma once

#include <filesystem>
#include <vector>

namespace app::testing {

// Lays `pictures` out in rows of `columns`, each at half size with its file name under it, and
// writes the sheet as a PNG; false when there is nothing to show or it cannot be written.
bool writeContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet,
                       int columns = 6);

}  // namespace app::testing
