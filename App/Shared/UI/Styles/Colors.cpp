/*
 * Defines the app's palette, the roles screens use and the alpha steps. Each palette and role
 * function builds its colour once, on first call, in a function-local static and returns a
 * reference to it, so callers may keep that reference for the whole run. Roles that derive a
 * colour, such as divider, cache their own result. Alpha is an index into alphaSteps: rawValue
 * reads a step and fromRawValue searches for one.
 */
#include "App/Shared/UI/Styles/Colors.h"

#include <QColor>

#include <array>
#include <cstdlib>
#include <limits>

namespace app {

namespace {

// The order must match Alpha::Value, because the enumerator's integer picks the step: twenty (2)
// reads 0.2 and eighty (7) reads 0.8.
constexpr std::array<double, 8> alphaSteps{0.04, 0.08, 0.2, 0.3, 0.4, 0.54, 0.6, 0.8};

// The brand palette; screens reach it only through the roles.
namespace Palette {
const ui::Color& ochre()
{
    static const ui::Color color = ui::Color::fromRGB(0x847128);
    return color;
}
const ui::Color& grey()
{
    static const ui::Color color = ui::Color::fromRGB(0x4B4F54);
    return color;
}
const ui::Color& cream()
{
    static const ui::Color color = ui::Color::fromRGB(0xE1D8B7);
    return color;
}
const ui::Color& blue()
{
    static const ui::Color color = ui::Color::fromRGB(0x007DBA);
    return color;
}
const ui::Color& baseCream()
{
    static const ui::Color color = ui::Color::fromRGB(0xFCFBF8);
    return color;
}
const ui::Color& coolSlate()
{
    static const ui::Color color = ui::Color::fromRGB(0x8B8D8E);
    return color;
}
const ui::Color& darkBlue()
{
    static const ui::Color color = ui::Color::fromRGB(0x003865);
    return color;
}
const ui::Color& red()
{
    static const ui::Color color = ui::Color::fromRGB(0xC9021C);
    return color;
}
const ui::Color& dark()
{
    static const ui::Color color = ui::Color::fromRGB(0x363534);
    return color;
}
}  // namespace Palette

const ui::Color& white()
{
    static const ui::Color color = ui::Color::white();
    return color;
}

}  // namespace

namespace UIColor {

double Alpha::rawValue() const { return alphaSteps[value_]; }

std::optional<Alpha> Alpha::fromRawValue(double raw)
{
    for (std::size_t i = 0; i < alphaSteps.size(); ++i) {
        // The comparison is exact, so 0.2 finds twenty but 0.21 finds nothing.
        if (alphaSteps[i] == raw)
            return Alpha(static_cast<Value>(i));
    }
    return std::nullopt;
}

ui::Color fromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, double alpha)
{
    // Each byte maps into 0...1, so 255 gives 1.0 and 128 about 0.502.
    return ui::Color(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

ui::Color with(const ui::Color& color, Alpha alpha) { return color.withAlphaComponent(alpha.rawValue()); }

ui::Color random()
{
    const double hue = CGFloat::random(0, 1);
    const double saturation = CGFloat::random(0.3, 0.6);
    const double brightness = CGFloat::random(0.7, 1);
    // All three ranges come from CGFloat::random, which can return both of its ends.
    return ui::Color::fromQColor(QColor::fromHsvF(float(hue), float(saturation), float(brightness), 1.0f));
}

namespace VT {
const ui::Color& primary() { return Palette::ochre(); }
const ui::Color& secondary() { return Palette::blue(); }
const ui::Color& error() { return Palette::red(); }
const ui::Color& appBackground() { return Palette::baseCream(); }
const ui::Color& dividerLineColor() { return Palette::coolSlate(); }
const ui::Color& inactiveItemColor() { return Palette::coolSlate(); }
const ui::Color& primaryText() { return Palette::grey(); }
const ui::Color& secondaryText() { return Palette::coolSlate(); }
const ui::Color& primaryTextHyperlink() { return Palette::blue(); }
const ui::Color& primaryButtonColor() { return Palette::ochre(); }
const ui::Color& secondaryButtonColor() { return white(); }
const ui::Color& secondaryButtonSelectedColor() { return Palette::cream(); }
const ui::Color& dmcCardBackground() { return Palette::dark(); }
const ui::Color& dmcInfo() { return white(); }
const ui::Color& dmcActivityIndicator() { return white(); }
const ui::Color& homescreenShadowColor()
{
    static const ui::Color color = Palette::darkBlue().withAlphaComponent(0.3);
    return color;
}
const ui::Color& shadowColor()
{
    static const ui::Color color = ui::Color::fromRGB(0x4B4F54, 0.3);
    return color;
}
const ui::Color& selectionColor()
{
    static const ui::Color color = ui::Color::black().withAlphaComponent(0.1);
    return color;
}
const ui::Color& divider()
{
    // Built from the role rather than the palette, so it follows dividerLineColor; the static is
    // set on the first call and later calls return the same object.
    static const ui::Color color = with(dividerLineColor(), Alpha::twenty);
    return color;
}
const ui::Color& propertyTitleText()
{
    static const ui::Color color = with(Palette::coolSlate(), Alpha::eighty);
    return color;
}
}  // namespace VT

}  // namespace UIColor

double CGFloat::random(double min, double max)
{
    const std::uint32_t r = arc4random();
    // Dividing by the largest uint32 maps a draw of 0 to min and the largest draw to max, so both
    // ends can occur; with min 0.3, max 0.6 and r at half the range, the result is about 0.45.
    return min + (max - min) * r / double(std::numeric_limits<std::uint32_t>::max());
}

}  // namespace app
