/*
 * Measures the time between two dates as calendar days plus elapsed hours, minutes and seconds,
 * and turns the largest unit that is not zero into a localized "ago" text. between() guesses the
 * days from elapsed seconds, corrects the guess against the calendar, then splits what remains.
 * text() picks the singular or plural key, and sinceNow() chains the two for now in the device's
 * calendar.
 */
#include "App/Shared/Extensions/RelativeTime.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"

#include <cmath>
#include <optional>

namespace app {

namespace {
constexpr double secondsPerDay = 86400;

std::optional<foundation::Date> addingDays(const foundation::Calendar& calendar, foundation::Date date,
                                           std::int64_t days)
{
    foundation::DateComponents adding;
    adding.day = int(days);
    return calendar.date(adding, date);
}

// A count of 1 picks the singular key and any other count the plural one, e.g. 3 hours uses
// "date.hours.ago" filled with "3".
std::string countText(std::int64_t count, const char* one, const char* many)
{
    return formatted(localized(count == 1 ? one : many), {std::to_string(count)});
}
}  // namespace

RelativeTime RelativeTime::between(foundation::Date from, foundation::Date to, const foundation::Calendar& calendar)
{
    RelativeTime result;
    // Equal dates, or `to` before `from`, leave every unit at zero, which text() shows as less
    // than a second.
    if (!(from < to))
        return result;
    const double elapsed = to.timeIntervalSince(from);
    // Start from elapsed days and correct by the calendar, which knows the days of 23 or 25 hours.
    std::int64_t days = std::int64_t(std::floor(elapsed / secondsPerDay));
    std::optional<foundation::Date> start = addingDays(calendar, from, days);
    // When the calendar cannot add days, the fallback is fixed days of 86400 seconds.
    if (!start) {
        start = from + double(days) * secondsPerDay;
    } else {
        // Steps back while the guess overshoots `to`: 24.5 hours across a 25-hour day guesses 1
        // day, but that day ends 25 hours on, so days drops to 0 and the rest is 24 hours 30
        // minutes.
        while (days > 0 && to < *start) {
            --days;
            start = addingDays(calendar, from, days).value_or(from);
        }
        // Steps forward while the next calendar day still fits, e.g. 23.5 hours across a 23-hour
        // day already make one whole day.
        while (true) {
            const auto next = addingDays(calendar, from, days + 1);
            if (!next || to < *next)
                break;
            ++days;
            start = next;
        }
    }
    // A microsecond's allowance keeps whole seconds whole after the arithmetic on doubles.
    const auto rest = std::int64_t(std::floor(to.timeIntervalSince(*start) + 1e-6));
    result.days = days;
    // Hours are not capped at 23; for example a rest of 5430 seconds gives 1 hour, 30 minutes and
    // 30 seconds.
    result.hours = rest / 3600;
    result.minutes = rest % 3600 / 60;
    result.seconds = rest % 60;
    return result;
}

std::string RelativeTime::text() const
{
    // Only the largest unit that is not zero is shown, checked from days down to seconds.
    if (days > 0)
        return countText(days, "date.day.ago", "date.days.ago");
    if (hours > 0)
        return countText(hours, "date.hour.ago", "date.hours.ago");
    if (minutes > 0)
        return countText(minutes, "date.minute.ago", "date.minutes.ago");
    if (seconds > 0)
        return countText(seconds, "date.second.ago", "date.seconds.ago");
    return localized("date.less.than.second");
}

std::string RelativeTime::sinceNow(foundation::Date date)
{
    return between(date, foundation::Date::now(), foundation::Calendar::current()).text();
}

}  // namespace app
