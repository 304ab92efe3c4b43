/*
 * Static helpers that turn entitlement counts into display text. The guest-visits line parses its
 * text with `wholeNumber`, then fills a localised format. No state is kept between calls.
 */
#include "App/UI/Account/EntitlementCounts.h"

#include "App/Shared/Extensions/Text.h"

#include "Domain/Entity/Allocation.h"

#include <charconv>

namespace app {

bool EntitlementCounts::isInfinite(std::int64_t count)
{
    return count == domain::Entitlement::Constant::infinityRepresentation;
}

std::string EntitlementCounts::format(std::int64_t count)
{
    // For example, 99 gives "99", 100 gives "99+" and -3 gives "-3".
    if (count > maxTwoDigitNumber)
        return std::to_string(maxTwoDigitNumber) + "+";
    return std::to_string(count);
}

std::optional<std::int64_t> EntitlementCounts::wholeNumber(std::string_view text)
{
    // from_chars takes a "-" but not a "+"; a "+" may not be followed by another sign.
    if (!text.empty() && text.front() == '+') {
        // "+5" becomes "5"; "+-5" is rejected; a lone "+" leaves an empty text, which the next
        // check rejects.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // Overflow reports out of range, and "12a" stops before the end; both give nothing.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::string> EntitlementCounts::guestVisitsLine(const std::optional<std::string>& numberOfGuestVisits,
                                                              const std::string& format)
{
    if (!numberOfGuestVisits)
        return std::nullopt;
    const auto number = wholeNumber(*numberOfGuestVisits);
    if (!number || *number <= 0)
        return std::nullopt;
    // The number is written back out, so "+03" fills the format with "3"; "0" and "-2" give no
    // line.
    return formatted(format, {std::to_string(*number)});
}

}  // namespace app
