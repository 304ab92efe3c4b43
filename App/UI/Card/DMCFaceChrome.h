#pragma once

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/View.h"

#include <optional>
#include <string>

// What both faces of the membership card share: the rounded card ground, the logo drawn in the
// primary colour, and the turn-over button in that colour in the lower right corner.
namespace app::dmcFace {

// Rounded corners on the card's background colour.
void applyCardBackground(ui::View& face);

// An image view drawing `image` in the primary colour; empty when the asset is missing.
ui::ImageView* makeLogo(const std::optional<ui::Image>& image, const std::string& accessibilityIdentifier);

// The turn-over button: the flip picture in the primary colour as its background.
ui::Button* makeFlipButton(const std::string& accessibilityIdentifier);

// `flip` as a square of `side` points, `rightMargin` and `bottomMargin` in from the lower right
// corner of `face`.
void placeFlipButton(ui::Button& flip, const ui::View& face, double rightMargin, double bottomMargin, double side);

}  // namespace app::dmcFace
