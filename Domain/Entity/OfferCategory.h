/*
 * Maps offer categories to raw texts through RawTextEnum, with case order matching rawValues
 * order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Domain/Entity/RawTextEnum.h"

namespace domain {

struct OfferCategoryCases {
    enum Case : std::uint8_t { retail, spa, dining, unknown };
    // Matching is exact, so "retail" gives no case, while "Unknown" is itself a case.
    static constexpr std::array<std::string_view, 4> rawValues{"Retail", "Spa", "Dining", "Unknown"};
};

// The kind of an offer.
using OfferCategory = RawTextEnum<OfferCategoryCases>;

}  // namespace domain
