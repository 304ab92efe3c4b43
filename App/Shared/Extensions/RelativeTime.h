#pragma once

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"

#include <cstdint>
#include <string>

namespace app {

// The calendar difference between two instants in days, hours, minutes and seconds, and the
// "... ago" text the entitlements footer shows for it.
struct RelativeTime {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;

    // Whole days as the calendar counts them (a day across a clock change is 23 or 25 hours),
    // then the rest in elapsed hours, minutes and seconds. Nothing when `to` is not after `from`.
    static RelativeTime between(foundation::Date from, foundation::Date to, const foundation::Calendar& calendar);

    // Only the largest unit that is not 0, in the current language; "less than a second" when
    // every unit is 0.
    std::string text() const;
    // The text for `date` up to now, in the device's calendar.
    static std::string sinceNow(foundation::Date date);

    friend bool operator==(const RelativeTime&, const RelativeTime&) = default;
};

}  // namespace app
