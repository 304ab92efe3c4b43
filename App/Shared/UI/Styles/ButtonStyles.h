#pragma once

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Views/Button.h"

#include <optional>
#include <string>

namespace app {

// The call-to-action look: filled ochre, rounded, upper-case title, darker while pressed,
// faded while disabled. Buttons that are not of the custom type keep their own look.
void applyPrimaryButtonStyle(ui::Button& button, const std::optional<std::string>& title = std::nullopt);
// White with an ochre border and title; cream while pressed.
void applySecondaryButtonStyle(ui::Button& button, const std::optional<std::string>& title = std::nullopt);
// A one-pixel background image of `color` for `state`.
void setBackgroundColor(ui::Button& button, const ui::Color& color, ui::ControlState state);
// A soft drop shadow under the view.
void applyShadowStyling(ui::View& view);

}  // namespace app
