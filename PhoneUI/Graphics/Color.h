/*
 * Defines a small value type of four double components with constexpr constructors, named presets,
 * hex unpacking and alpha compositing, so colours can be built at compile time. Conversion to and
 * from QColor is defined out of line.
 */
#pragma once

#include <cstdint>

class QColor;

namespace ui {

// An RGBA colour with components in 0...1, as screens describe them.
class Color {
public:
    // The default colour has every component zero: transparent black, equal to clear().
    constexpr Color() = default;
    constexpr Color(double red, double green, double blue, double alpha = 1.0)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    // 0xRRGGBB in the low 24 bits.
    static constexpr Color fromRGB(std::uint32_t rgb, double alpha = 1.0)
    {
        // Each byte is scaled to 0...1. For example, 0xFF8000 gives (1, 128/255 ≈ 0.502, 0). Bits
        // above the low 24 are ignored.
        return Color(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
    }
    static Color fromQColor(const QColor& color);

    static constexpr Color clear() { return Color(0, 0, 0, 0); }
    static constexpr Color white() { return Color(1, 1, 1); }
    static constexpr Color black() { return Color(0, 0, 0); }
    static constexpr Color red() { return Color(1, 0, 0); }
    static constexpr Color gray() { return Color(0.5, 0.5, 0.5); }
    static constexpr Color orange() { return Color(1, 0.5, 0); }
    static constexpr Color lightGray() { return Color(2.0 / 3, 2.0 / 3, 2.0 / 3); }
    static constexpr Color darkGray() { return Color(1.0 / 3, 1.0 / 3, 1.0 / 3); }
    static constexpr Color systemBlue() { return Color(0, 122 / 255.0, 1); }

    constexpr double redComponent() const { return red_; }
    constexpr double greenComponent() const { return green_; }
    constexpr double blueComponent() const { return blue_; }
    constexpr double alpha() const { return alpha_; }

    constexpr Color withAlphaComponent(double alpha) const { return Color(red_, green_, blue_, alpha); }

    // The overlay laid over this colour by its own alpha; the result is opaque
    // whatever this colour's alpha was.
    constexpr Color addingOverlay(const Color& overlay) const
    {
        // An over-blend weighted by the overlay's alpha; the base colour's alpha is not used. For
        // example, white at alpha 0.25 over black gives grey 0.25.
        const double a = overlay.alpha_;
        return Color(a * overlay.red_ + (1 - a) * red_, a * overlay.green_ + (1 - a) * green_,
                     a * overlay.blue_ + (1 - a) * blue_, 1.0);
    }

    QColor toQColor() const;

    // Compares components exactly, so colours computed in different ways can differ by rounding.
    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 0;
};

} // namespace ui
