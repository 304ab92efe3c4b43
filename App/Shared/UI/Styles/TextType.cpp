/*
 * Maps each TextType case to a face, kern, size and line height, and builds text attributes and
 * attributed strings from those values. style() is the single table. characterAttributes turns a
 * style into font, colour, kern and baseline offset, and the two attribute methods add different
 * paragraph styles on top of that. The free functions apply the resulting attributes to a whole
 * string. Every path yields nothing when the face is not registered, because the font lookup fails
 * first.
 */
#include "App/Shared/UI/Styles/TextType.h"

namespace app {

TextType::TextStyle TextType::style() const
{
    // Every enum case returns inside the switch. The trailing return only covers a value_ outside
    // the enum, such as one cast from a raw number, and it gives bodyRegular's values.
    switch (value_) {
    case headingPrimary: return {ProbaPro::bold, 0.3, 26, 32};
    case headingBold: return {ProbaPro::bold, 0.3, 16, 22};
    case headingRegular: return {ProbaPro::semiBold, 0.3, 16, 22};
    case displayLarge: return {ProbaPro::medium, 0.3, 24, 32};
    case bodyRegular: return {ProbaPro::regular, 0.3, 16, 22};
    case bodySmall: return {ProbaPro::regular, 0.4, 14, 18};
    case bodyTiny: return {ProbaPro::medium, 0.3, 12, 18};
    case bodyBold: return {ProbaPro::bold, 0.6, 14, 18};
    case titleBold: return {ProbaPro::bold, 0.3, 18, 24};
    case titleSemiBold: return {ProbaPro::semiBold, 0.3, 18, 24};
    case titleRegular: return {ProbaPro::regular, 0.3, 18, 24};
    case titleMedium: return {ProbaPro::medium, 0.3, 16, 22};
    case titleTiny: return {ProbaPro::regular, 0.3, 12, 18};
    // codeBold is the only style in the code face; every other case uses ProbaPro.
    case codeBold: return {CourierNew::bold, 0.3, 26, 32};
    case regularTitle: return {ProbaPro::regular, 0.3, 20, 26};
    case segmentTitle: return {ProbaPro::regular, 0.6, 14, 18};
    case subTitleMedium: return {ProbaPro::medium, 0.6, 14, 18};
    case subTitleRegular: return {ProbaPro::regular, 0.6, 14, 18};
    case cardBig: return {ProbaPro::regular, 1.6, 18, 24};
    case cardSmall: return {ProbaPro::regular, 1.6, 14, 18};
    case sectionTitle: return {ProbaPro::semiBold, 1.0, 16, 22};
    case dateMonth: return {ProbaPro::regular, 0.6, 14, 18};
    case dateDay: return {ProbaPro::semiBold, 2.0, 20, 26};
    case note: return {ProbaPro::regular, 0.6, 14, 18};
    case buttonTitle: return {ProbaPro::semiBold, 0.3, 20, 24};
    }
    return {ProbaPro::regular, 0.3, 16, 22};
}

namespace {
// Font, colour, kern and baseline offset of a style; nothing when its face is missing.
std::optional<ui::TextAttributes> characterAttributes(const TextType::TextStyle& textStyle, const ui::Color& fontColor,
                                                      float baselineOffset)
{
    // A missing font stops here, so callers never receive attributes without a font. The paragraph
    // code below relies on this when it dereferences font.
    auto font = UIFont::vtFont(textStyle.font, textStyle.fontSize);
    if (!font)
        return std::nullopt;
    ui::TextAttributes attributes;
    attributes.font = std::move(font);
    attributes.foregroundColor = fontColor;
    attributes.kern = textStyle.kern;
    // The float offset is widened to double for the attribute.
    attributes.baselineOffset = double(baselineOffset);
    return attributes;
}
}  // namespace

std::optional<ui::TextAttributes> TextType::stylingAttributes(const ui::Color& fontColor, ui::TextAlignment alignment,
                                                              bool includeParagraphStyle, float baselineOffset) const
{
    const TextStyle textStyle = style();
    auto attributes = characterAttributes(textStyle, fontColor, baselineOffset);
    // When no paragraph style is requested, none is set, and alignment and line breaking are left
    // to whatever shows the text.
    if (attributes && includeParagraphStyle) {
        ui::ParagraphStyle paragraph;
        // Converts the target line height in points into a multiple of the font's own line height.
        // For example, headingPrimary asks for 32: a font whose natural height is 32 gives 1.0,
        // and one of 25.6 gives 1.25.
        paragraph.lineHeightMultiple = textStyle.lineHeight / attributes->font->lineHeight();
        paragraph.alignment = alignment;
        // Text that does not fit is cut at its end with an ellipsis.
        paragraph.lineBreakMode = ui::LineBreakMode::byTruncatingTail;
        attributes->paragraphStyle = paragraph;
    }
    return attributes;
}

std::optional<ui::TextAttributes> TextType::lineHeightStylingAttributes(const ui::Color& fontColor,
                                                                        ui::TextAlignment alignment,
                                                                        float baselineOffset, double lineHeight) const
{
    auto attributes = characterAttributes(style(), fontColor, baselineOffset);
    if (attributes) {
        ui::ParagraphStyle paragraph;
        paragraph.alignment = alignment;
        // Here lineHeight is extra space between lines in points, not a total line height. No
        // line-height multiple and no truncation are set in this form.
        paragraph.lineSpacing = lineHeight;
        attributes->paragraphStyle = paragraph;
    }
    return attributes;
}

std::optional<ui::AttributedString> styled(const std::string& text, TextType type, const ui::Color& fontColor,
                                           ui::TextAlignment alignment, bool includeParagraphStyle,
                                           float baselineOffset)
{
    auto attributes = type.stylingAttributes(fontColor, alignment, includeParagraphStyle, baselineOffset);
    if (!attributes)
        return std::nullopt;
    // The attributes apply over the whole string.
    return ui::AttributedString(text, *attributes);
}

std::optional<ui::AttributedString> underlineStyled(const std::string& text, TextType type,
                                                    const ui::Color& fontColor, ui::TextAlignment alignment,
                                                    bool includeParagraphStyle)
{
    // Underlined text always gets a baseline offset of 0.
    auto result = styled(text, type, fontColor, alignment, includeParagraphStyle, 0);
    if (!result)
        return std::nullopt;
    ui::TextAttributes underline;
    underline.underlineStyle = ui::UnderlineStyle::single;
    // The underline is added on top of the existing attributes over the full range, so the font
    // and colour stay in place.
    result->addAttributes(underline, ui::TextRange{0, result->length()});
    return result;
}

std::optional<ui::AttributedString> lineHeightStyle(const std::string& text, TextType type,
                                                    const ui::Color& fontColor, ui::TextAlignment alignment,
                                                    double lineHeight)
{
    // The baseline offset is fixed at 0 in this form.
    auto attributes = type.lineHeightStylingAttributes(fontColor, alignment, 0, lineHeight);
    if (!attributes)
        return std::nullopt;
    return ui::AttributedString(text, *attributes);
}

}  // namespace app
