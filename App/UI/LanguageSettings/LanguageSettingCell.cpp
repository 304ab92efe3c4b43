/*
 * Shows one language row. The constructor makes the label and the check-mark image and adds them
 * to the content view. setViewModel swaps in a row's view model and rebinds. Each isSelected value
 * restyles the title, sets or clears the mark and lays the cell out again.
 */
#include "App/UI/LanguageSettings/LanguageSettingCell.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

LanguageSettingCell::LanguageSettingCell(QWidget* parent)
    : ui::TableViewCell(parent), titleLabel_(new ui::Label), statusImageView_(new ui::ImageView)
{
    titleLabel_->setAccessibilityIdentifier("languageSettingsCellLabel");
    statusImageView_->setTintColor(UIColor::VT::primary());
    statusImageView_->setAccessibilityIdentifier("languageSettingsCellStatusImage");
    contentView()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

void LanguageSettingCell::setupSubviews()
{
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(statusImageView_);
}

// The name takes what the check mark and the margins leave; both are centred vertically.
void LanguageSettingCell::layoutSubviews()
{
    // The base layout runs first so that the content view's size is current.
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    const int height = contentView()->height();
    const int side = int(LayoutMetrics::imageViewHeightWidth);
    // For a content view 375 wide, the mark starts at 375 - 24 - 22 = 329 and the label gets 329 -
    // 8 - 24 = 297; the label's width is floored at 0 on narrow cells.
    const int imageLeft = width - int(LayoutMetrics::leftRightMargin) - side;
    const int labelLeft = int(LayoutMetrics::leftRightMargin);
    const int labelWidth = std::max(0, imageLeft - int(LayoutMetrics::labelImageViewGap) - labelLeft);
    // The label is never taller than the row; in a row 56 high the 22-point mark starts at y 17.
    const int labelHeight = std::min(height, titleLabel_->sizeHint().height());
    titleLabel_->setGeometry(labelLeft, (height - labelHeight) / 2, labelWidth, labelHeight);
    statusImageView_->setGeometry(imageLeft, (height - side) / 2, side, side);
}

void LanguageSettingCell::setViewModel(std::shared_ptr<LanguageSettingCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    disposeBag_ = rx::DisposeBag();
    bindToViewModel();
}

void LanguageSettingCell::bindToViewModel()
{
    if (!viewModel_)
        return;
    // The subscription keeps the view model it was made for, so a later one cannot change it.
    viewModel_->isSelected()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this,
                          [viewModel = viewModel_](LanguageSettingCell& cell, bool isSelected) {
                              const auto& checkMark = UIImage::VT::checkMark();
                              // The mark is cleared when the row is not selected, and also when no
                              // check-mark image is available.
                              cell.statusImageView_->setImage(
                                  isSelected && checkMark ? std::optional(UIImage::tinted(*checkMark)) : std::nullopt);
                              cell.titleLabel_->setAttributedText(
                                  styled(viewModel->title(), isSelected ? TextType::headingBold : TextType::bodyRegular,
                                         UIColor::VT::primaryText(), ui::TextAlignment::left, false));
                              // The bold style changes the label's size hint, so the layout is
                              // worked out again.
                              cell.layoutSubviews();
                          }))
        .disposed(disposeBag_);
}

}  // namespace app
