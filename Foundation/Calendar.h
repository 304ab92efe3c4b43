#pragma once

#include "Foundation/Date.h"
#include "Foundation/Region.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Calendar fields; an unset field is not part of the value.
struct DateComponents {
    std::optional<int> year{};
    std::optional<int> month{};  // 1...12
    std::optional<int> day{};
    std::optional<int> hour{};
    std::optional<int> minute{};
    std::optional<int> second{};

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

// The Gregorian calendar in a region's time zone.
class Calendar {
public:
    explicit Calendar(Region region);
    // The device's calendar (Region::current() when called).
    static Calendar current();

    const Region& region() const { return region_; }

    // Every field of `date`, in this calendar's time zone.
    DateComponents dateComponents(Date date) const;
    // The first instant the set fields describe (unset fields take their smallest value);
    // nothing when the time zone is unknown or the fields describe no date.
    std::optional<Date> date(const DateComponents& components) const;
    // Adds each set field to `date` in one step, larger fields first, without wrapping.
    std::optional<Date> date(const DateComponents& adding, Date to) const;

private:
    Region region_;
};

// Formats and reads dates by an ICU pattern ("MM/yy") in a region's locale and time zone.
// Reading is strict and must take the whole text; a two-digit year is read in the current
// century. The ICU formatter is made on first use and kept; copies share it, from any thread.
class DateFormatter {
public:
    explicit DateFormatter(std::string dateFormat, Region region = Region::current());

    const std::string& dateFormat() const { return dateFormat_; }
    const Region& region() const { return region_; }

    // Empty when the pattern is invalid.
    std::string string(Date date) const;
    std::optional<Date> date(std::string_view text) const;

private:
    struct Cache;
    std::string dateFormat_;
    Region region_;
    std::shared_ptr<Cache> cache_;
};

}  // namespace foundation
