#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// How an entitlement card writes its counts.
struct EntitlementCounts {
    // The largest count written as such; anything above reads "99+".
    static constexpr std::int64_t maxTwoDigitNumber = 99;

    // Whether the count stands for unlimited visits.
    static bool isInfinite(std::int64_t count);
    // Plain decimal digits (a "-" when negative), or "99+" above 99.
    static std::string format(std::int64_t count);
    // A base-10 whole number: an optional sign and one or more ASCII digits, nothing else, within
    // 64 bits.
    static std::optional<std::int64_t> wholeNumber(std::string_view text);
    // The guest-visits line: the localised format filled with the number of free guest visits,
    // or nothing when that is absent, unreadable, or 0 or less.
    static std::optional<std::string> guestVisitsLine(const std::optional<std::string>& numberOfGuestVisits,
                                                      const std::string& format);
};

}  // namespace app
