#pragma once

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Month boundaries in the device's calendar and time zone (foundation::Calendar::current()).

// 00:00 on the first day of the month that holds `date`.
std::optional<foundation::Date> startOfMonth(foundation::Date date);
// 00:00 on the last day of the month that holds `date`, moved back `minusDays` days.
std::optional<foundation::Date> endOfMonth(foundation::Date date, int minusDays = 0);

// Whether a payment card whose expiry reads "MM/yy" counts as expired at `comparedTo`: from
// 00:00 on the second-to-last day of the expiry month on. Text the pattern does not accept
// counts as not expired.
bool isCardExpired(std::string_view expiry, foundation::Date comparedTo = foundation::Date::now());

// The pattern's formatter in the device's region, made once per pattern and region and shared
// by every caller, on any thread. Take it once for a run of dates.
foundation::DateFormatter deviceDateFormatter(const std::string& pattern);

}  // namespace app
