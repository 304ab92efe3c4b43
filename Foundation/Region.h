#pragma once

#include <memory>
#include <optional>
#include <string>

namespace foundation {

// The device's regional settings that calendars and date formatters follow: a locale
// ("en_GB") and a time zone ("Europe/London"), both as ICU identifiers.
struct Region {
    std::string localeIdentifier;
    std::string timeZoneIdentifier;

    // The installed region, else the system's (from the environment's locale and time zone).
    static Region current();
    // Installs `region` as the device's; nothing restores the system's.
    static void install(std::optional<Region> region);

    friend bool operator==(const Region&, const Region&) = default;
};

// Installs a region for the lifetime of a scope and puts the previous one back.
class ScopedRegion {
public:
    explicit ScopedRegion(Region region);
    ~ScopedRegion();
    ScopedRegion(const ScopedRegion&) = delete;
    ScopedRegion& operator=(const ScopedRegion&) = delete;

private:
    std::optional<Region> previous_;
};

}  // namespace foundation
