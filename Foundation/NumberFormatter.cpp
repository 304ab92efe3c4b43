#include "Foundation/NumberFormatter.h"

#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include <cmath>
#include <mutex>

namespace foundation {

struct NumberFormatter::Cache {
    std::mutex mutex;
    bool made = false;
    std::unique_ptr<icu::NumberFormat> formatter;
};

NumberFormatter::NumberFormatter(int minimumFractionDigits, int maximumFractionDigits, Region region)
    : minimumFractionDigits_(minimumFractionDigits),
      maximumFractionDigits_(maximumFractionDigits),
      region_(std::move(region)),
      cache_(std::make_shared<Cache>())
{
}

std::optional<std::string> NumberFormatter::string(double value) const
{
    // ICU would write "NaN" or "∞", which no amount of money reads as.
    if (!std::isfinite(value))
        return std::nullopt;
    std::lock_guard lock(cache_->mutex);
    if (!cache_->made) {
        cache_->made = true;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> formatter(
            icu::NumberFormat::createInstance(icu::Locale(region_.localeIdentifier.c_str()), UNUM_DECIMAL, status));
        if (U_FAILURE(status) || !formatter)
            return std::nullopt;
        formatter->setMinimumFractionDigits(minimumFractionDigits_);
        formatter->setMaximumFractionDigits(maximumFractionDigits_);
        formatter->setRoundingMode(icu::NumberFormat::kRoundHalfEven);
        cache_->formatter = std::move(formatter);
    }
    if (!cache_->formatter)
        return std::nullopt;
    icu::UnicodeString text;
    cache_->formatter->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace foundation
