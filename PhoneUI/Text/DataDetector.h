#pragma once

#include "PhoneUI/Text/AttributedString.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// What a text view recognises in its text and makes tappable.
enum class DataDetectorType : unsigned { none = 0, link = 1, phoneNumber = 2 };

constexpr DataDetectorType operator|(DataDetectorType a, DataDetectorType b)
{
    return DataDetectorType(unsigned(a) | unsigned(b));
}
constexpr bool contains(DataDetectorType set, DataDetectorType type) { return (unsigned(set) & unsigned(type)) != 0; }

// A stretch of the text (UTF-16 units) and the address a tap on it opens; `shownAs`, when set,
// is to be shown in place of the stretch, which would mislead.
struct DetectedData {
    TextRange range;
    std::string address;
    std::optional<std::string> shownAs = std::nullopt;
    friend bool operator==(const DetectedData&, const DetectedData&) = default;
};

// Web addresses written out with their scheme, and telephone numbers (an optional "+", then 7
// to 15 digits with spaces, hyphens, dots or brackets between them), in text order. Only what
// the URL opener would hand on is kept: an address it refuses stays plain text.
// A web address with a user name before its host ("https://www.veltora.example@evil.example")
// opens, and is shown, without it, so that the host it goes to is the one read. Dates,
// amounts with thousands points ("12.345.678") and decimals are no telephone numbers.
std::vector<DetectedData> detectData(const std::string& text, DataDetectorType types);

} // namespace ui
