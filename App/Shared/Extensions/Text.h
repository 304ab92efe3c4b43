#pragma once

#include <string>
#include <vector>

namespace app {

// Upper case by the Unicode default mapping, with no language or locale taken into account.
std::string uppercased(const std::string& text);

// A localised format filled with texts: each "%@" takes the next argument, "%N$@" the N-th, and
// "%%" is a percent sign. Arguments are inserted as they are, never read as formats; a
// placeholder without an argument becomes nothing.
std::string formatted(const std::string& format, const std::vector<std::string>& arguments);

}  // namespace app
