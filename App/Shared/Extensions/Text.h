#pragma once

#include <string>

namespace app {

// Upper case by the Unicode default mapping, with no language or locale taken into account.
std::string uppercased(const std::string& text);

}  // namespace app
