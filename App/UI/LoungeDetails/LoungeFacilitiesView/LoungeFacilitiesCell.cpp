/*
 * Builds the two cell types of the lounge facilities grid. LoungeFacilitiesCell centres a
 * facility's icon over a title of up to two lines. LoungeFacilitiesShowAllCell puts a large
 * "+count" over a fixed localised caption. Both start empty, fill their labels from the model
 * given to setViewModel, and place their children by hand in layoutSubviews from their
 * LayoutMetrics.
 */
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesCell.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>

namespace app {

LoungeFacilitiesCell::LoungeFacilitiesCell() : imageView_(new ui::ImageView), titleLabel_(new ui::Label)
{
    setBackgroundColor(ui::Color::clear());
    setSelectionStyle(SelectionStyle::none);
    imageView_->setAccessibilityIdentifier("loungeFacilityImage");
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageView_->setTintColor(UIColor::VT::secondaryText());
    // The arrow shows until a model arrives, and setViewModel then replaces it with the facility's
    // icon.
    imageView_->setImage(UIImage::VT::tintedArrow());
    titleLabel_->setAccessibilityIdentifier("loungeFacilityTitle");
    titleLabel_->setNumberOfLines(2);
    setupSubviews();
}

void LoungeFacilitiesCell::setupSubviews()
{
    contentView()->addSubview(imageView_);
    contentView()->addSubview(titleLabel_);
}

void LoungeFacilitiesCell::layoutSubviews()
{
    const int w = width();
    // Example: a 100-point-wide cell puts the 28-point icon at x 36, y 5.
    imageView_->setGeometry((w - int(LayoutMetrics::iconSize)) / 2, int(LayoutMetrics::iconTopMargin), int(LayoutMetrics::iconSize), int(LayoutMetrics::iconSize));
    // 5 + 28 + 3 = 36 points from the cell's top.
    const int titleTop = int(LayoutMetrics::iconTopMargin + LayoutMetrics::iconSize + LayoutMetrics::titleTopMargin);
    // The title takes the height its text needs at full width, but no more than is left below
    // titleTop, and never below zero. A 76-point-tall cell would leave it at most 40.
    titleLabel_->setGeometry(0, titleTop, w, std::min(titleLabel_->heightForWidth(w), std::max(0, height() - titleTop)));
}

void LoungeFacilitiesCell::setViewModel(std::shared_ptr<const LoungeFacilitiesCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    if (!viewModel_)
        return;
    titleLabel_->setAttributedText(
        styled(viewModel_->facilityTitle(), TextType::bodySmall, UIColor::VT::primaryText(), ui::TextAlignment::center));
    // A missing icon shows none rather than the arrow.
    imageView_->setImage(UIImage::named(viewModel_->facilityImageName()));
    // The title's height depends on its new text, so the frames are recomputed now instead of
    // waiting for the next layout pass.
    layoutSubviews();
}

LoungeFacilitiesShowAllCell::LoungeFacilitiesShowAllCell() : titleLabel_(new ui::Label), subTitleLabel_(new ui::Label)
{
    setBackgroundColor(ui::Color::clear());
    setSelectionStyle(SelectionStyle::none);
    subTitleLabel_->setAccessibilityIdentifier("loungeFacilityShowAllTitle");
    // The caption never changes, so it is set once here; only the count comes from the model.
    subTitleLabel_->setAttributedText(styled(localized("loungeDetails.facilities.showAll"), TextType::bodyTiny,
                                             UIColor::VT::secondary(), ui::TextAlignment::center));
    setupSubviews();
}

void LoungeFacilitiesShowAllCell::setupSubviews()
{
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(subTitleLabel_);
}

void LoungeFacilitiesShowAllCell::layoutSubviews()
{
    const int w = width();
    titleLabel_->setGeometry(0, int(LayoutMetrics::titleTopMargin), w, int(LayoutMetrics::titleHeight));
    // 7 + 28 + 3 = 38 points from the top; the subtitle takes its natural height.
    const int subTitleTop = int(LayoutMetrics::titleTopMargin + LayoutMetrics::titleHeight + LayoutMetrics::subTitleTopMargin);
    subTitleLabel_->setGeometry(0, subTitleTop, w, subTitleLabel_->sizeHint().height());
}

void LoungeFacilitiesShowAllCell::setViewModel(std::shared_ptr<const LoungeFacilitiesShowAllCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    if (!viewModel_)
        return;
    // The title's frame has a fixed height, so a new count needs no new layout here.
    titleLabel_->setAttributedText(styled("+" + viewModel_->numberTitle(), TextType::displayLarge,
                                          UIColor::VT::secondary(), ui::TextAlignment::center));
}

}  // namespace app
