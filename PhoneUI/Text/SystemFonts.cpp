#include "PhoneUI/Text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace ui {

std::optional<QString> systemFontFamily(const std::filesystem::path& file)
{
    // The default configuration is the one Qt's font database was filled from.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    if (!pattern || !objects
        || !FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()))
        || !FcPatternAddInteger(pattern.get(), FC_INDEX, 0))
        return std::nullopt;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    if (!fonts)
        return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            return QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    return std::nullopt;
}

} // namespace ui
