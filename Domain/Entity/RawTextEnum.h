#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "Domain/Entity/TextEquality.h"

namespace domain {

// An enumeration whose cases each carry a raw text. `Cases` holds the unscoped enum `Case` and
// the array `rawValues` in case order; a case's hash is its position.
template <typename Cases>
class RawTextEnum : public Cases {
public:
    using Case = typename Cases::Case;
    static constexpr std::size_t caseCount = Cases::rawValues.size();

    constexpr RawTextEnum(Case value) noexcept : value_(value) {}
    constexpr operator Case() const noexcept { return value_; }

    // Only an exact raw text gives a case: no trimming, no case folding.
    static std::optional<RawTextEnum> fromRawValue(std::string_view text) {
        for (std::size_t i = 0; i < caseCount; ++i) {
            if (detail::textEqual(text, Cases::rawValues[i])) return RawTextEnum(static_cast<Case>(i));
        }
        return std::nullopt;
    }

    std::string_view rawValue() const noexcept { return Cases::rawValues[value_]; }
    std::size_t hashValue() const noexcept { return value_; }

private:
    Case value_;
};

}  // namespace domain

template <typename Cases>
struct std::hash<domain::RawTextEnum<Cases>> {
    std::size_t operator()(domain::RawTextEnum<Cases> value) const noexcept { return value.hashValue(); }
};
