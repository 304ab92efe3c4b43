#pragma once

#include "PhoneUI/Graphics/Image.h"

#include <optional>
#include <string>

namespace app::UIImage {

// The image asset `name` among the app's resources; nothing when it is missing.
std::optional<ui::Image> named(const std::string& name);

// The same picture drawn as a mask in the tint colour of the view that shows it.
ui::Image tinted(const ui::Image& image);

// The text's QR code (error-correction level H), `dimension` points high and wide; nothing
// when the text cannot be encoded.
std::optional<ui::Image> qrCode(const std::string& from, double dimension);

// The app's icons and pictures, each looked up once per run; a missing asset stays missing,
// and so does the tinted variant of a missing asset.
namespace VT {
const std::optional<ui::Image>& arrow();
const std::optional<ui::Image>& tintedArrow();
const std::optional<ui::Image>& chevronBack();
const std::optional<ui::Image>& tintedChevronBack();
const std::optional<ui::Image>& chevronForward();
const std::optional<ui::Image>& tintedChevronForward();
const std::optional<ui::Image>& search();
const std::optional<ui::Image>& tintedSearch();
const std::optional<ui::Image>& homeTab();
const std::optional<ui::Image>& myCardTab();
const std::optional<ui::Image>& profileTab();
const std::optional<ui::Image>& helpTab();
const std::optional<ui::Image>& closeButton();
const std::optional<ui::Image>& showButton();
const std::optional<ui::Image>& hideButton();
const std::optional<ui::Image>& checkMark();
const std::optional<ui::Image>& loungePlaceholder();
const std::optional<ui::Image>& qrCodeBackground();
const std::optional<ui::Image>& vtLogoOfferCode();
const std::optional<ui::Image>& vtLogoDMC();
const std::optional<ui::Image>& addToWallet();
const std::optional<ui::Image>& flipDMC();
const std::optional<ui::Image>& veltora();
const std::optional<ui::Image>& expiredDMCQR();
const std::optional<ui::Image>& profileSilhouette();
const std::optional<ui::Image>& infinity();
const std::optional<ui::Image>& refresh();
const std::optional<ui::Image>& yearLine();
const std::optional<ui::Image>& yearFirstLine();
const std::optional<ui::Image>& timeLine();
}  // namespace VT

}  // namespace app::UIImage
