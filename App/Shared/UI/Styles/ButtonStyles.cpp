/*
 * Builds the app's two button looks from colour roles and styled text: a title for each control
 * state, a one-pixel filled background image for each state, and a rounded, clipped layer. Both
 * styles return early for buttons not of the custom type and leave them untouched.
 * setBackgroundColor is the shared step that turns a colour into a state's background image.
 */
#include "App/Shared/UI/Styles/ButtonStyles.h"

#include "App/Shared/Extensions/Text.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

namespace app {

namespace {

constexpr double cornerRadius = 4;

// The upper-case title in the state's colour, sitting one point lower; nothing when the
// face is missing.
std::optional<ui::AttributedString> buttonTitle(const std::string& title, const ui::Color& color)
{
    auto text = styled(uppercased(title), TextType::titleMedium, color, ui::TextAlignment::center, false, 0);
    // With no face there is no text to lower, and the absence is passed on to setAttributedTitle
    // as it is.
    if (!text)
        return std::nullopt;
    ui::TextAttributes lowered;
    lowered.baselineOffset = -1;
    text->addAttributes(lowered, ui::TextRange{0, text->length()});
    return text;
}

ui::Color pressedPrimary()
{
    // Primary darkened by a black overlay at the thirty step, shared by the highlighted and
    // selected states.
    return UIColor::VT::primary().addingOverlay(UIColor::with(ui::Color::black(), UIColor::Alpha::thirty));
}

}  // namespace

void applyPrimaryButtonStyle(ui::Button& button, const std::optional<std::string>& title)
{
    if (button.buttonType() != ui::Button::Type::custom)
        return;
    button.setAdjustsImageWhenHighlighted(false);
    // With no title the button's existing titles stay; only the backgrounds and corners change.
    if (title) {
        button.setAttributedTitle(buttonTitle(*title, ui::Color::white()), ui::ControlState::normal);
        button.setAttributedTitle(buttonTitle(*title, UIColor::VT::secondaryText()), ui::ControlState::disabled);
    }
    setBackgroundColor(button, UIColor::VT::primary(), ui::ControlState::normal);
    setBackgroundColor(button, UIColor::with(UIColor::VT::inactiveItemColor(), UIColor::Alpha::twenty),
                       ui::ControlState::disabled);
    setBackgroundColor(button, pressedPrimary(), ui::ControlState::highlighted);
    setBackgroundColor(button, pressedPrimary(), ui::ControlState::selected);
    // Masking to bounds clips the square background images to the rounded corners.
    button.layer().setMasksToBounds(true);
    button.layer().setCornerRadius(cornerRadius);
}

void applySecondaryButtonStyle(ui::Button& button, const std::optional<std::string>& title)
{
    if (button.buttonType() != ui::Button::Type::custom)
        return;
    button.setAdjustsImageWhenHighlighted(false);
    if (title)
        button.setAttributedTitle(buttonTitle(*title, UIColor::VT::primary()), ui::ControlState::normal);
    setBackgroundColor(button, UIColor::VT::secondaryButtonColor(), ui::ControlState::normal);
    setBackgroundColor(button, UIColor::VT::secondaryButtonSelectedColor(), ui::ControlState::highlighted);
    setBackgroundColor(button, UIColor::VT::secondaryButtonSelectedColor(), ui::ControlState::selected);
    button.layer().setMasksToBounds(true);
    button.layer().setCornerRadius(cornerRadius);
    // Unlike the primary style this sets no disabled title or background, and it adds a one-point
    // border in the primary colour.
    button.layer().setBorderWidth(1);
    button.layer().setBorderColor(UIColor::VT::primary());
}

void setBackgroundColor(ui::Button& button, const ui::Color& color, ui::ControlState state)
{
    button.setBackgroundImage(ui::Image::filled(color), state);
}

void applyShadowStyling(ui::View& view)
{
    view.layer().setShadowOffset(QPointF(1, 1));
    view.layer().setShadowRadius(1);
    view.layer().setShadowColor(ui::Color::black());
    view.layer().setShadowOpacity(0.24);
}

}  // namespace app
