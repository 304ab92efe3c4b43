#pragma once

#include "Foundation/Region.h"

#include <memory>
#include <optional>
#include <string>

namespace foundation {

// Writes numbers in the decimal style of a region's locale (its digits, grouping and decimal
// separator), with a fixed range of fraction digits, rounding half to even. The ICU formatter
// is made on first use and kept; copies share it, from any thread.
class NumberFormatter {
public:
    NumberFormatter(int minimumFractionDigits, int maximumFractionDigits, Region region = Region::current());

    const Region& region() const { return region_; }

    // Nothing for a value that is not finite, or when the locale gives no formatter.
    std::optional<std::string> string(double value) const;

private:
    struct Cache;
    int minimumFractionDigits_;
    int maximumFractionDigits_;
    Region region_;
    std::shared_ptr<Cache> cache_;
};

}  // namespace foundation
