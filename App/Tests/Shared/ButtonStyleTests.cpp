/*
 * Tests the shared button and shadow styles by reading back what they set on a button or view. The
 * background helper renders a state's background image at 1×1 and reads its single pixel, so each
 * per-state background is checked as a flat fill colour. The primary style gives upper-cased
 * attributed titles and a filled, rounded background per state. The secondary style gives a white,
 * bordered button. Buttons of the system type are left exactly as they were by either style.
 */
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/Colors.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

using ui::ControlState;
namespace VT = app::UIColor::VT;

namespace {
// The colour a per-state background image fills the button with.
std::optional<QColor> background(const ui::Button& button, ControlState state)
{
    // Returns nullopt when the state has no background image of its own, so an absent image and a
    // colour can be told apart.
    const auto image = button.backgroundImage(state);
    if (!image)
        return std::nullopt;
    return image->toQImage(QSizeF(1, 1)).pixelColor(0, 0);
}
}  // namespace

TEST(ButtonStyleTests, PrimaryStyleGivesTitlesAndBackgroundsPerState)
{
    ui::Button button(ui::Button::Type::custom);
    app::applyPrimaryButtonStyle(button, "abc");

    const auto normal = button.attributedTitle(ControlState::normal);
    const auto disabled = button.attributedTitle(ControlState::disabled);
    ASSERT_TRUE(normal && disabled);
    // The given title is upper-cased: "abc" becomes "ABC".
    EXPECT_EQ(normal->string(), "ABC");
    EXPECT_EQ(normal->runs()[0].attributes.foregroundColor, ui::Color::white());
    EXPECT_EQ(normal->runs()[0].attributes.baselineOffset, -1.0);
    EXPECT_FALSE(normal->runs()[0].attributes.paragraphStyle);
    EXPECT_EQ(disabled->string(), "ABC");
    EXPECT_EQ(disabled->runs()[0].attributes.foregroundColor, VT::secondaryText());

    // Normal fill is the primary palette colour 0x847128.
    EXPECT_EQ(background(button, ControlState::normal), QColor(0x84, 0x71, 0x28));
    const QColor fadedSlate = *background(button, ControlState::disabled);
    // Disabled is the divider grey 0x8B8D8E at 0.2 alpha. The ±2 tolerance absorbs rounding in a
    // translucent pixel.
    EXPECT_NEAR(fadedSlate.red(), 0x8B, 2);
    EXPECT_NEAR(fadedSlate.green(), 0x8D, 2);
    EXPECT_NEAR(fadedSlate.blue(), 0x8E, 2);
    EXPECT_NEAR(fadedSlate.alphaF(), 0.2, 0.01);
    const QColor pressed = *background(button, ControlState::highlighted);
    // Pressed is 0.7 of each normal component: 0x84→0x5C, 0x71→0x4F, 0x28→0x1C.
    EXPECT_EQ(pressed, QColor(0x5C, 0x4F, 0x1C));
    // Selected reuses the pressed fill.
    EXPECT_EQ(background(button, ControlState::selected), pressed);
    EXPECT_FALSE(button.adjustsImageWhenHighlighted());
    EXPECT_TRUE(button.layer().masksToBounds());
    EXPECT_EQ(button.layer().cornerRadius(), 4);
}

TEST(ButtonStyleTests, PrimaryStyleWithoutTitleKeepsTheTitles)
{
    ui::Button button(ui::Button::Type::custom);
    button.setTitle("Keep", ControlState::normal);
    app::applyPrimaryButtonStyle(button);
    // With no title given, the existing plain title stays and no attributed title is set. The
    // background and corner radius are still applied.
    EXPECT_EQ(button.title(ControlState::normal), "Keep");
    EXPECT_FALSE(button.attributedTitle(ControlState::normal));
    EXPECT_TRUE(background(button, ControlState::normal));
    EXPECT_EQ(button.layer().cornerRadius(), 4);
}

TEST(ButtonStyleTests, SystemButtonsKeepTheirLook)
{
    // Both styles share the (button, title) signature, so one loop checks that neither touches a
    // system button.
    for (auto style : {&app::applyPrimaryButtonStyle, &app::applySecondaryButtonStyle}) {
        ui::Button button(ui::Button::Type::system);
        style(button, "abc");
        EXPECT_FALSE(button.attributedTitle(ControlState::normal));
        EXPECT_FALSE(background(button, ControlState::normal));
        EXPECT_EQ(button.layer().cornerRadius(), 0);
        EXPECT_EQ(button.layer().borderWidth(), 0);
        EXPECT_TRUE(button.adjustsImageWhenHighlighted());
    }
}

TEST(ButtonStyleTests, SecondaryStyleIsBorderedAndLeavesDisabledAlone)
{
    ui::Button button(ui::Button::Type::custom);
    app::applySecondaryButtonStyle(button, "view");
    EXPECT_EQ(button.attributedTitle(ControlState::normal)->string(), "VIEW");
    EXPECT_EQ(button.attributedTitle(ControlState::normal)->runs()[0].attributes.foregroundColor, VT::primary());
    EXPECT_EQ(background(button, ControlState::normal), QColor(Qt::white));
    // The pressed fill of the secondary style is the palette's selected colour 0xE1D8B7.
    EXPECT_EQ(background(button, ControlState::highlighted), QColor(0xE1, 0xD8, 0xB7));
    // Nothing of its own while disabled: the platform shows the normal state's.
    EXPECT_EQ(button.attributedTitle(ControlState::disabled), button.attributedTitle(ControlState::normal));
    EXPECT_EQ(background(button, ControlState::disabled), QColor(Qt::white));
    EXPECT_EQ(button.layer().borderWidth(), 1);
    EXPECT_EQ(button.layer().borderColor(), VT::primary());
}

TEST(ButtonStyleTests, ShadowStyling)
{
    ui::View view;
    app::applyShadowStyling(view);
    // A 1-point offset down and right, with a 1-point blur at 0.24 opacity in black.
    EXPECT_EQ(view.layer().shadowOffset(), QPointF(1, 1));
    EXPECT_EQ(view.layer().shadowRadius(), 1);
    EXPECT_EQ(view.layer().shadowOpacity(), 0.24);
    EXPECT_EQ(view.layer().shadowColor(), ui::Color::black());
}
