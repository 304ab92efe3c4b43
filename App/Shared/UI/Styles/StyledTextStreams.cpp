/*
 * Lifts the single-text styling functions from TextType onto rx streams. Each string the source
 * emits is mapped through the matching styling call with the captured arguments. The driver forms
 * then turn a source error into one nullopt value instead of a failure.
 */
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "Rx/Operators/CatchError.h"

namespace app {

rx::Observable<StyledText> styled(const rx::Observable<std::string>& source, TextType type,
                                  const ui::Color& fontColor, ui::TextAlignment alignment,
                                  bool includeParagraphStyle, float baselineOffset)
{
    // The arguments are captured by value, so the lambda stays valid after this call returns.
    // Nullopt is emitted for every text while the font face is missing.
    return source.map([=](const std::string& text) {
        return styled(text, type, fontColor, alignment, includeParagraphStyle, baselineOffset);
    });
}

rx::Driver<StyledText> styledDriver(const rx::Observable<std::string>& source, TextType type,
                                    const ui::Color& fontColor, ui::TextAlignment alignment,
                                    bool includeParagraphStyle, float baselineOffset)
{
    // Built on the Observable overload above, so both forms share one styling path.
    return styled(source, type, fontColor, alignment, includeParagraphStyle, baselineOffset)
        .asDriverOnErrorJustReturn(std::nullopt);
}

rx::Driver<StyledText> underlineStyledDriver(const rx::Observable<std::string>& source, TextType type,
                                             const ui::Color& fontColor, ui::TextAlignment alignment,
                                             bool includeParagraphStyle)
{
    // This form has no baseline-offset parameter; underlineStyled always uses 0.
    return source
        .map([=](const std::string& text) {
            return underlineStyled(text, type, fontColor, alignment, includeParagraphStyle);
        })
        .asDriverOnErrorJustReturn(std::nullopt);
}

rx::Observable<StyledText> lineHeightStyle(const rx::Observable<std::string>& source, TextType type,
                                           const ui::Color& fontColor, ui::TextAlignment alignment,
                                           double lineHeight)
{
    // Uses the fixed extra spacing between lines, not the line-height multiple that styled
    // applies.
    return source.map(
        [=](const std::string& text) { return lineHeightStyle(text, type, fontColor, alignment, lineHeight); });
}

}  // namespace app
