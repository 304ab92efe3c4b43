#pragma once

#include "PhoneUI/Text/Font.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The text family of the app; each case's raw value is the face name fonts are looked up by.
class ProbaPro {
public:
    enum Value : std::uint8_t {
        bold,
        boldItalic,
        extraLight,
        extraLightItalic,
        italic,
        light,
        lightItalic,
        medium,
        mediumItalic,
        regular,
        semiBold,
        semiBoldItalic,
        thin,
        thinItalic,
    };
    static constexpr std::array<Value, 14> allCases{bold,      boldItalic,   extraLight, extraLightItalic,
                                                    italic,    light,        lightItalic, medium,
                                                    mediumItalic, regular,   semiBold,   semiBoldItalic,
                                                    thin,      thinItalic};

    constexpr ProbaPro(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    std::string_view rawValue() const;
    // Exact, case-sensitive match of a face name.
    static std::optional<ProbaPro> fromRawValue(std::string_view raw);

private:
    Value value_;
};

// The code face (redemption codes).
class CourierNew {
public:
    enum Value : std::uint8_t { bold };
    static constexpr std::array<Value, 1> allCases{bold};

    constexpr CourierNew(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<CourierNew> fromRawValue(std::string_view raw);

private:
    Value value_;
};

// Any face of either family.
class VTFont {
public:
    VTFont(ProbaPro face) : name_(face.rawValue()) {}
    VTFont(ProbaPro::Value face) : VTFont(ProbaPro(face)) {}
    VTFont(CourierNew face) : name_(face.rawValue()) {}
    VTFont(CourierNew::Value face) : VTFont(CourierNew(face)) {}

    std::string fontName() const { return std::string(name_); }

    friend bool operator==(const VTFont&, const VTFont&) = default;

private:
    std::string_view name_;  // points at a static raw value
};

namespace UIFont {
// The font registered under the face's name at `size` points; nothing when no such face is
// registered. Never substitutes another font.
std::optional<ui::Font> vtFont(const VTFont& font, double size);
}  // namespace UIFont

}  // namespace app

template <>
struct std::hash<app::ProbaPro> {
    std::size_t operator()(app::ProbaPro face) const noexcept { return std::hash<int>()(face); }
};
template <>
struct std::hash<app::CourierNew> {
    std::size_t operator()(app::CourierNew face) const noexcept { return std::hash<int>()(face); }
};
