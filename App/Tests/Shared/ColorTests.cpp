/*
 * Checks the colour palette and its helpers. Each named role must equal its RGB value and alpha,
 * and roles that reuse a palette colour must return that colour's very object. Alpha steps must
 * match only exact raw values. Overlay blending must always give an opaque result. Random values
 * and colours must stay inside their stated ranges over many draws.
 */
#include "App/Shared/UI/Styles/Colors.h"

#include <QColor>

#include <gtest/gtest.h>

using app::UIColor::Alpha;
namespace VT = app::UIColor::VT;

namespace {
// Compares the four components as 0–1 doubles within 1e-9.
void expectComponents(const ui::Color& color, double red, double green, double blue, double alpha)
{
    EXPECT_NEAR(color.redComponent(), red, 1e-9);
    EXPECT_NEAR(color.greenComponent(), green, 1e-9);
    EXPECT_NEAR(color.blueComponent(), blue, 1e-9);
    EXPECT_NEAR(color.alpha(), alpha, 1e-9);
}
}  // namespace

TEST(ColorTests, RolesTakeTheirPaletteValues)
{
    // Holds a reference, so each role's returned object itself is what gets compared.
    struct Case {
        const ui::Color& role;
        std::uint32_t rgb;
        double alpha;
    };
    const Case cases[] = {
        {VT::primary(), 0x847128, 1},          {VT::secondary(), 0x007DBA, 1},
        {VT::error(), 0xC9021C, 1},            {VT::appBackground(), 0xFCFBF8, 1},
        {VT::dividerLineColor(), 0x8B8D8E, 1}, {VT::inactiveItemColor(), 0x8B8D8E, 1},
        {VT::primaryText(), 0x4B4F54, 1},      {VT::secondaryText(), 0x8B8D8E, 1},
        {VT::primaryTextHyperlink(), 0x007DBA, 1}, {VT::primaryButtonColor(), 0x847128, 1},
        {VT::secondaryButtonColor(), 0xFFFFFF, 1}, {VT::secondaryButtonSelectedColor(), 0xE1D8B7, 1},
        {VT::dmcCardBackground(), 0x363534, 1}, {VT::dmcInfo(), 0xFFFFFF, 1},
        {VT::dmcActivityIndicator(), 0xFFFFFF, 1}, {VT::homescreenShadowColor(), 0x003865, 0.3},
        {VT::shadowColor(), 0x4B4F54, 0.3},    {VT::selectionColor(), 0x000000, 0.1},
        {VT::propertyTitleText(), 0x8B8D8E, 0.8}, {VT::divider(), 0x8B8D8E, 0.2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.role, ui::Color::fromRGB(c.rgb, c.alpha)) << std::hex << c.rgb;
    // A role naming a palette colour unchanged is that colour's object.
    EXPECT_EQ(&VT::primary(), &VT::primaryButtonColor());
    EXPECT_EQ(&VT::inactiveItemColor(), &VT::secondaryText());
    // 0x7D is 125 and 0xBA is 186, each divided by 255.
    expectComponents(ui::Color::fromRGB(0x007DBA), 0, 125 / 255.0, 186 / 255.0, 1);
    // fromBytes takes 0–255 channel values with an alpha already in 0–1.
    expectComponents(app::UIColor::fromBytes(0, 125, 186, 0.5), 0, 125 / 255.0, 186 / 255.0, 0.5);
}

TEST(ColorTests, AlphaStepsMatchOnlyExactValues)
{
    const double steps[] = {0.04, 0.08, 0.2, 0.3, 0.4, 0.54, 0.6, 0.8};
    for (double step : steps) {
        const auto alpha = Alpha::fromRawValue(step);
        ASSERT_TRUE(alpha) << step;
        EXPECT_EQ(alpha->rawValue(), step);
    }
    EXPECT_EQ(Alpha::fromRawValue(0.54), Alpha(Alpha::fiftyFour));
    // Matching is by exact equality: 0.540001 is rejected next to 0.54, and 0 and 1 are not steps.
    for (double other : {0.5, 0.540001, 0.0, 1.0})
        EXPECT_FALSE(Alpha::fromRawValue(other)) << other;
    // The divider grey 0x8B8D8E is 139, 141, 142 over 255, with the "twenty" step giving 0.2
    // alpha.
    expectComponents(app::UIColor::with(VT::dividerLineColor(), Alpha::twenty), 139 / 255.0, 141 / 255.0,
                     142 / 255.0, 0.2);
}

TEST(ColorTests, OverlayBlendingIsOpaque)
{
    // The pressed primary button: black at 0.3 over ochre is 0.7 of each component.
    expectComponents(VT::primary().addingOverlay(app::UIColor::with(ui::Color::black(), Alpha::thirty)),
                     0.7 * 132 / 255, 0.7 * 113 / 255, 0.7 * 40 / 255, 1);
    const ui::Color translucentBase = VT::secondary().withAlphaComponent(0.2);
    // A fully transparent overlay leaves the base's colour but still makes the result opaque.
    expectComponents(translucentBase.addingOverlay(ui::Color::black().withAlphaComponent(0)), 0, 125 / 255.0,
                     186 / 255.0, 1);
    // An opaque overlay replaces the translucent base entirely.
    EXPECT_EQ(translucentBase.addingOverlay(VT::error()), VT::error());
}

TEST(ColorTests, RandomValuesStayInTheirRanges)
{
    // Both bounds are inclusive, checked over 2000 draws.
    for (int i = 0; i < 2000; ++i) {
        const double value = app::CGFloat::random(0.3, 0.6);
        ASSERT_GE(value, 0.3);
        ASSERT_LE(value, 0.6);
    }
    for (int i = 0; i < 200; ++i) {
        // Random colours keep saturation in 0.3–0.6 and brightness at least 0.7, and are fully
        // opaque. The 1e-3 slack covers conversion through QColor's 8-bit channels.
        const QColor color = app::UIColor::random().toQColor();
        ASSERT_GE(color.hsvSaturationF(), 0.3 - 1e-3);
        ASSERT_LE(color.hsvSaturationF(), 0.6 + 1e-3);
        ASSERT_GE(color.valueF(), 0.7 - 1e-3);
        ASSERT_EQ(color.alphaF(), 1.0);
    }
}
