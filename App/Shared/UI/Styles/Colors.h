#pragma once

#include "PhoneUI/Graphics/Color.h"

#include <cstdint>
#include <optional>

namespace app {

namespace UIColor {

// The fixed alpha steps screens apply to a colour role.
class Alpha {
public:
    enum Value : std::uint8_t { four, eight, twenty, thirty, forty, fiftyFour, sixty, eighty };

    constexpr Alpha(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    double rawValue() const;
    // Only a value exactly equal to one of the steps.
    static std::optional<Alpha> fromRawValue(double raw);

private:
    Value value_;
};

// The colour from three bytes, each divided by 255. (A 24-bit value: ui::Color::fromRGB.)
ui::Color fromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, double alpha = 1);
// The colour with the step as its alpha component.
ui::Color with(const ui::Color& color, Alpha alpha);
// A random colour: hue 0...1, saturation 0.3...0.6, brightness 0.7...1, opaque.
ui::Color random();

// The app's colour roles. A role that names a palette colour unchanged is that colour's
// object, made once per run.
namespace VT {
const ui::Color& primary();
const ui::Color& secondary();
const ui::Color& error();
const ui::Color& appBackground();
const ui::Color& dividerLineColor();
// Divider lines and hairlines: the divider colour at the twenty step.
const ui::Color& divider();
const ui::Color& inactiveItemColor();
const ui::Color& primaryText();
const ui::Color& secondaryText();
const ui::Color& primaryTextHyperlink();
const ui::Color& primaryButtonColor();
const ui::Color& secondaryButtonColor();
const ui::Color& secondaryButtonSelectedColor();
const ui::Color& dmcCardBackground();
const ui::Color& dmcInfo();
const ui::Color& dmcActivityIndicator();
const ui::Color& homescreenShadowColor();
const ui::Color& shadowColor();
const ui::Color& selectionColor();
const ui::Color& propertyTitleText();
}  // namespace VT

}  // namespace UIColor

namespace CGFloat {
// A value from `min` to `max`, both included.
double random(double min, double max);
}  // namespace CGFloat

}  // namespace app
