/*
 * Implements entity text equality on top of foundation's Unicode canonical comparison.
 */
#include "Domain/Entity/TextEquality.h"

#include "Foundation/Unicode.h"

namespace domain::detail {

bool textEqual(std::string_view a, std::string_view b) {
    return foundation::unicode::canonicallyEqual(a, b);
}

// Two absent values are equal, and one absent with one present is not.
bool optionalTextEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || textEqual(*a, *b);
}

}  // namespace domain::detail
