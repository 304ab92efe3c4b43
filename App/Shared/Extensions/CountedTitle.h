#pragma once

#include <cstddef>
#include <string>

namespace app {

// The key's text in the current language used as a format for one text argument: the count in
// decimal digits, without grouping.
std::string countedTitle(const std::string& key, std::size_t count);

}  // namespace app
