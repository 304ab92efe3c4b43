/*
 * Month boundaries and card expiry in the device's current calendar, plus a shared cache of date
 * formatters keyed by pattern. isCardExpired parses the expiry to a date in its month, and
 * endOfMonth turns that into the cutoff. deviceDateFormatter rebuilds a cached formatter once the
 * device's region has changed.
 */
#include "App/Shared/Extensions/DateHelpers.h"

#include "Foundation/Calendar.h"

#include <map>
#include <mutex>

namespace app {

using foundation::Calendar;
using foundation::Date;
using foundation::DateComponents;

std::optional<Date> startOfMonth(Date date)
{
    const Calendar calendar = Calendar::current();
    const DateComponents all = calendar.dateComponents(date);
    if (!all.year || !all.month)
        return std::nullopt;
    // Rebuilding from year and month alone drops the day and time of `date`.
    return calendar.date(DateComponents{.year = all.year, .month = all.month});
}

std::optional<Date> endOfMonth(Date date, int minusDays)
{
    const auto start = startOfMonth(date);
    if (!start)
        return std::nullopt;
    // One month on and minusDays + 1 days back from the start: for June with minusDays 1 this is
    // July 1 less two days, June 29.
    return Calendar::current().date(DateComponents{.month = 1, .day = -(minusDays + 1)}, *start);
}

bool isCardExpired(std::string_view expiry, Date comparedTo)
{
    const auto expiryMonth = foundation::DateFormatter("MM/yy").date(expiry);
    // Text that does not parse gives false rather than an error.
    if (!expiryMonth)
        return false;
    const auto expiresAt = endOfMonth(*expiryMonth, 1);
    if (!expiresAt)
        return false;
    // The cutoff instant itself already counts as expired.
    return comparedTo >= *expiresAt;
}

foundation::DateFormatter deviceDateFormatter(const std::string& pattern)
{
    static std::mutex mutex;
    static std::map<std::string, foundation::DateFormatter> formatters;
    // The region is read before the lock is taken, so the lock covers only the map.
    const foundation::Region region = foundation::Region::current();
    std::lock_guard lock(mutex);
    auto found = formatters.find(pattern);
    if (found == formatters.end())
        return formatters.emplace(pattern, foundation::DateFormatter(pattern, region)).first->second;
    // A formatter cached for another region is replaced in place, so the map keeps one entry per
    // pattern.
    if (found->second.region() != region)
        found->second = foundation::DateFormatter(pattern, region);
    // Returned by value: the caller gets its own copy of the cached formatter.
    return found->second;
}

}  // namespace app
