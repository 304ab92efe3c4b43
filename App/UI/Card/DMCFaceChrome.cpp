/*
 * Implements the parts that both card faces share: the rounded background, the factories for the
 * tinted logo and the flip button, and the flip button's placement.
 */
#include "App/UI/Card/DMCFaceChrome.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"

namespace app::dmcFace {

void applyCardBackground(ui::View& face)
{
    face.layer().setCornerRadius(6);
    face.setBackgroundColor(UIColor::VT::dmcCardBackground());
}

ui::ImageView* makeLogo(const std::optional<ui::Image>& image, const std::string& accessibilityIdentifier)
{
    // Returns a new view that the caller must add as a subview.
    auto* logo = new ui::ImageView;
    logo->setTintColor(UIColor::VT::primary());
    // If the asset is missing, the view is left with no image.
    if (image)
        logo->setImage(UIImage::tinted(*image));
    logo->setAccessibilityIdentifier(accessibilityIdentifier);
    return logo;
}

ui::Button* makeFlipButton(const std::string& accessibilityIdentifier)
{
    auto* flip = new ui::Button(ui::Button::Type::custom);
    flip->setTintColor(UIColor::VT::primary());
    if (const auto& image = UIImage::VT::flipDMC())
        flip->setBackgroundImage(UIImage::tinted(*image), ui::ControlState::normal);
    flip->setAccessibilityIdentifier(accessibilityIdentifier);
    return flip;
}

void placeFlipButton(ui::Button& flip, const ui::View& face, double rightMargin, double bottomMargin, double side)
{
    const int flipSide = int(side);
    // For example, on a 320 by 200 face with margins 16 and 8 and side 48, the button lands at x =
    // 256 and y = 144.
    flip.setGeometry(face.width() - int(rightMargin) - flipSide, face.height() - int(bottomMargin) - flipSide, flipSide,
                     flipSide);
}

}  // namespace app::dmcFace
