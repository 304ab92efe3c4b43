#pragma once

#include "App/Shared/UI/Styles/TextType.h"

#include "Rx/Observable.h"
#include "Rx/Traits/SharedSequence.h"

#include <optional>
#include <string>

// The stream forms of the text styles: each text a stream delivers, styled with the arguments
// given here. The plain forms pass a failure on; the driver forms turn it into one empty value
// and the end.
namespace app {

using StyledText = std::optional<ui::AttributedString>;

rx::Observable<StyledText> styled(const rx::Observable<std::string>& source, TextType type,
                                  const ui::Color& fontColor = UIColor::VT::primaryText(),
                                  ui::TextAlignment alignment = ui::TextAlignment::left,
                                  bool includeParagraphStyle = true, float baselineOffset = 0);
rx::Driver<StyledText> styledDriver(const rx::Observable<std::string>& source, TextType type,
                                    const ui::Color& fontColor = UIColor::VT::primaryText(),
                                    ui::TextAlignment alignment = ui::TextAlignment::left,
                                    bool includeParagraphStyle = true, float baselineOffset = 0);
rx::Driver<StyledText> underlineStyledDriver(const rx::Observable<std::string>& source, TextType type,
                                             const ui::Color& fontColor = UIColor::VT::primaryText(),
                                             ui::TextAlignment alignment = ui::TextAlignment::left,
                                             bool includeParagraphStyle = true);
rx::Observable<StyledText> lineHeightStyle(const rx::Observable<std::string>& source, TextType type,
                                           const ui::Color& fontColor = UIColor::VT::primaryText(),
                                           ui::TextAlignment alignment = ui::TextAlignment::left,
                                           double lineHeight = 8);

}  // namespace app
