#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace domain::detail {

// Entity texts are equal when canonically equivalent; case and blanks count.
bool textEqual(std::string_view a, std::string_view b);
bool optionalTextEqual(const std::optional<std::string>& a, const std::optional<std::string>& b);

}  // namespace domain::detail
