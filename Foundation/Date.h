#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace foundation {

// Seconds, as a double: sub-microsecond precision for dates near the present.
using TimeInterval = double;

// A point in time, held as seconds since 1970-01-01 00:00:00 UTC.
class Date {
public:
    // The seconds between 1970-01-01 and the reference date 2001-01-01 (UTC).
    static constexpr TimeInterval timeIntervalBetween1970AndReferenceDate = 978307200.0;

    // 1970-01-01 00:00:00 UTC. Use now() for the current time.
    constexpr Date() = default;

    static constexpr Date fromTimeIntervalSince1970(TimeInterval seconds) { return Date(seconds); }
    static constexpr Date fromTimeIntervalSinceReferenceDate(TimeInterval seconds)
    {
        return Date(seconds + timeIntervalBetween1970AndReferenceDate);
    }

    // The current time of the installed clock (Clock::current()).
    static Date now();

    // 0001-01-01 and 4001-01-01 (UTC): before and after any date the app handles.
    static constexpr Date distantPast() { return Date(-62135596800.0); }
    static constexpr Date distantFuture() { return Date(64092211200.0); }

    constexpr TimeInterval timeIntervalSince1970() const { return seconds_; }
    constexpr TimeInterval timeIntervalSinceReferenceDate() const
    {
        return seconds_ - timeIntervalBetween1970AndReferenceDate;
    }
    // Positive when this date is later than `other`.
    constexpr TimeInterval timeIntervalSince(Date other) const { return seconds_ - other.seconds_; }
    // Seconds from now() to this date; negative for a date in the past.
    TimeInterval timeIntervalSinceNow() const;

    constexpr Date addingTimeInterval(TimeInterval seconds) const { return Date(seconds_ + seconds); }

    friend constexpr Date operator+(Date date, TimeInterval seconds) { return date.addingTimeInterval(seconds); }
    friend constexpr Date operator-(Date date, TimeInterval seconds) { return date.addingTimeInterval(-seconds); }
    friend constexpr TimeInterval operator-(Date lhs, Date rhs) { return lhs.timeIntervalSince(rhs); }
    Date& operator+=(TimeInterval seconds) { seconds_ += seconds; return *this; }
    Date& operator-=(TimeInterval seconds) { seconds_ -= seconds; return *this; }

    // Equal at the same instant; ordered by time.
    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr std::partial_ordering operator<=>(Date, Date) = default;

private:
    explicit constexpr Date(TimeInterval seconds) : seconds_(seconds) {}

    TimeInterval seconds_ = 0;
};

} // namespace foundation

template <>
struct std::hash<foundation::Date> {
    std::size_t operator()(foundation::Date date) const noexcept
    {
        // +0.0 and -0.0 are the same instant and must hash alike.
        const double seconds = date.timeIntervalSince1970();
        return std::hash<double>{}(seconds == 0 ? 0.0 : seconds);
    }
};
