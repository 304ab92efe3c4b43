#pragma once

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Text/AttributedString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The named text styles every visible text is drawn in.
class TextType {
public:
    enum Value : std::uint8_t {
        headingPrimary,
        headingBold,
        headingRegular,
        displayLarge,
        bodyRegular,
        bodySmall,
        bodyTiny,
        bodyBold,
        titleBold,
        titleSemiBold,
        titleRegular,
        titleMedium,
        titleTiny,
        codeBold,
        regularTitle,
        segmentTitle,
        subTitleMedium,
        subTitleRegular,
        cardBig,
        cardSmall,
        sectionTitle,
        dateMonth,
        dateDay,
        note,
        buttonTitle,
    };
    static constexpr std::size_t caseCount = 25;

    // Face, letter spacing, size and line height, in points.
    struct TextStyle {
        VTFont font;
        double kern;
        double fontSize;
        double lineHeight;

        friend bool operator==(const TextStyle&, const TextStyle&) = default;
    };

    constexpr TextType(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    TextStyle style() const;

    // Font, colour, kern and baseline offset, plus (when asked) a paragraph style that makes
    // every line `lineHeight` high, aligned and truncated at the tail. Nothing when the face
    // is not available.
    std::optional<ui::TextAttributes> stylingAttributes(const ui::Color& fontColor = UIColor::VT::primaryText(),
                                                        ui::TextAlignment alignment = ui::TextAlignment::left,
                                                        bool includeParagraphStyle = true,
                                                        float baselineOffset = 0) const;
    // The same five attributes with a paragraph style of fixed extra spacing between lines.
    std::optional<ui::TextAttributes> lineHeightStylingAttributes(const ui::Color& fontColor,
                                                                  ui::TextAlignment alignment, float baselineOffset,
                                                                  double lineHeight) const;

private:
    Value value_;
};

// `text` with the style's attributes over its whole length; nothing when the face is missing.
std::optional<ui::AttributedString> styled(const std::string& text, TextType type,
                                           const ui::Color& fontColor = UIColor::VT::primaryText(),
                                           ui::TextAlignment alignment = ui::TextAlignment::left,
                                           bool includeParagraphStyle = true, float baselineOffset = 0);
// The styled text with a single underline over its whole length.
std::optional<ui::AttributedString> underlineStyled(const std::string& text, TextType type,
                                                    const ui::Color& fontColor = UIColor::VT::primaryText(),
                                                    ui::TextAlignment alignment = ui::TextAlignment::left,
                                                    bool includeParagraphStyle = true);
// The text with fixed extra spacing between its lines.
std::optional<ui::AttributedString> lineHeightStyle(const std::string& text, TextType type,
                                                    const ui::Color& fontColor = UIColor::VT::primaryText(),
                                                    ui::TextAlignment alignment = ui::TextAlignment::left,
                                                    double lineHeight = 8);

}  // namespace app

template <>
struct std::hash<app::TextType> {
    std::size_t operator()(app::TextType type) const noexcept { return std::hash<int>()(type); }
};
