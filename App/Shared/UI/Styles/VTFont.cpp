/*
 * Gives each face enum its font name, turns names back into faces, and loads registered fonts by
 * name. The ProbaPro name table is indexed by enum value, so its order must follow the enum's
 * declaration order. CourierNew has only one name. vtFont asks the shared FontRegistry for the
 * face at the requested size.
 */
#include "App/Shared/UI/Styles/VTFont.h"

#include "App/Shared/UI/Styles/FontRegistry.h"

namespace app {

namespace {
// Entry i is the name of enum value i. A new face has to go into this table at the same position
// it takes in the enum.
constexpr std::array<std::string_view, 14> probaProNames{
    "ProbaPro-Bold",         "ProbaPro-BoldItalic",    "ProbaPro-ExtraLight", "ProbaPro-ExtraLightItalic",
    "ProbaPro-Italic",       "ProbaPro-Light",         "ProbaPro-LightItalic", "ProbaPro-Medium",
    "ProbaPro-MediumItalic", "ProbaPro-Regular",       "ProbaPro-SemiBold",   "ProbaPro-SemiBoldItalic",
    "ProbaPro-Thin",         "ProbaPro-ThinItalic"};
constexpr std::string_view courierNewBoldName = "CourierNewPS-BoldMT";
}  // namespace

std::string_view ProbaPro::rawValue() const { return probaProNames[value_]; }

std::optional<ProbaPro> ProbaPro::fromRawValue(std::string_view raw)
{
    // A linear scan over the 14 names; the first exact match wins.
    for (Value face : allCases) {
        if (probaProNames[face] == raw)
            return ProbaPro(face);
    }
    return std::nullopt;
}

// Every CourierNew value maps to the single bold name.
std::string_view CourierNew::rawValue() const { return courierNewBoldName; }

std::optional<CourierNew> CourierNew::fromRawValue(std::string_view raw)
{
    if (raw == courierNewBoldName)
        return CourierNew(bold);
    return std::nullopt;
}

std::optional<ui::Font> UIFont::vtFont(const VTFont& font, double size)
{
    auto qFont = FontRegistry::shared().font(font.fontName(), size);
    // An unregistered name gives nothing instead of a fallback font.
    if (!qFont)
        return std::nullopt;
    return ui::Font(std::move(*qFont));
}

}  // namespace app
