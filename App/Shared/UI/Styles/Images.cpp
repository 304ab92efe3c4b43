/*
 * Looks up the app's image assets by name and keeps each VT icon for the whole run. named
 * registers the ":/images" search path once, before the first lookup, and then asks
 * ui::Image::named for the asset. tinted turns a picture into a template mask. qrCode renders text
 * through ui::qrCodeImage and converts the result. The two macros below generate the VT accessors.
 * Each accessor holds a function-local static optional that is filled on its first call. A tinted
 * accessor calls its plain source accessor inside that initialiser, so both share a single lookup,
 * and a missing asset stays nullopt for the rest of the run.
 */
#include "App/Shared/UI/Styles/Images.h"

#include "PhoneUI/Image/QRCode.h"

#include <mutex>

namespace app::UIImage {

std::optional<ui::Image> named(const std::string& name)
{
    // call_once registers the search path exactly once, even when several threads ask for images
    // at the same moment. It runs before the empty-name check, so any first call sets the path,
    // including one with an empty name.
    static std::once_flag searchPath;
    std::call_once(searchPath, [] { ui::Image::addSearchPath(":/images"); });
    // An empty name returns nothing without asking the image library at all.
    if (name.empty())
        return std::nullopt;
    return ui::Image::named(name);
}

ui::Image tinted(const ui::Image& image) { return image.withRenderingMode(ui::Image::RenderingMode::alwaysTemplate); }

std::optional<ui::Image> qrCode(const std::string& from, double dimension)
{
    // Level H is the highest QR error-correction level, so the code stays readable with roughly
    // 30% of it damaged or covered.
    auto image = ui::qrCodeImage(from, dimension, ui::QRErrorCorrection::H);
    // When the text cannot be encoded, qrCodeImage gives nothing, and that is passed on as
    // nullopt.
    if (!image)
        return std::nullopt;
    return ui::Image::fromQImage(*image);
}

namespace {
// A missing source stays missing instead of producing a tinted empty picture.
std::optional<ui::Image> tintedOf(const std::optional<ui::Image>& source)
{
    if (!source)
        return std::nullopt;
    return tinted(*source);
}
}  // namespace

// Function-local statics: one thread-safe lookup on first use, kept for the run.
#define VT_IMAGE(entry, asset)                                                                                        \
    const std::optional<ui::Image>& entry()                                                                            \
    {                                                                                                                  \
        static const std::optional<ui::Image> image = named(asset);                                                   \
        return image;                                                                                                  \
    }
// The source accessor runs inside the static initialiser, so its own one-time lookup happens
// first. For example, tintedArrow() ends up holding a template copy of arrow()'s image.
#define VT_TINTED(entry, source)                                                                                      \
    const std::optional<ui::Image>& entry()                                                                            \
    {                                                                                                                  \
        static const std::optional<ui::Image> image = tintedOf(source());                                             \
        return image;                                                                                                  \
    }

namespace VT {
// Each line defines one accessor around an asset name. The asset name does not always match the
// accessor's name: profileSilhouette looks up "user" and flipDMC looks up "dmcFlip".
VT_IMAGE(arrow, "arrow")
VT_TINTED(tintedArrow, arrow)
VT_IMAGE(chevronBack, "chevronBack")
VT_TINTED(tintedChevronBack, chevronBack)
VT_IMAGE(chevronForward, "chevronForward")
VT_TINTED(tintedChevronForward, chevronForward)
VT_IMAGE(search, "search")
VT_TINTED(tintedSearch, search)
VT_IMAGE(homeTab, "home")
VT_IMAGE(myCardTab, "myCard")
VT_IMAGE(profileTab, "profile")
VT_IMAGE(helpTab, "help")
VT_IMAGE(closeButton, "close")
VT_IMAGE(showButton, "show")
VT_IMAGE(hideButton, "hide")
VT_IMAGE(checkMark, "check")
VT_IMAGE(loungePlaceholder, "loungePlaceholder")
VT_IMAGE(qrCodeBackground, "qrCodeBackground")
VT_IMAGE(vtLogoOfferCode, "vtLogoOfferCode")
VT_IMAGE(vtLogoDMC, "vtLogoDMC")
VT_IMAGE(addToWallet, "addToWallet")
VT_IMAGE(flipDMC, "dmcFlip")
VT_IMAGE(veltora, "veltora")
VT_IMAGE(expiredDMCQR, "expiredDMCQR")
VT_IMAGE(profileSilhouette, "user")
VT_IMAGE(infinity, "infinity")
VT_IMAGE(refresh, "refresh")
VT_IMAGE(yearLine, "year")
VT_IMAGE(yearFirstLine, "yearFirst")
VT_IMAGE(timeLine, "timeline")
}  // namespace VT

#undef VT_IMAGE
#undef VT_TINTED

}  // namespace app::UIImage
