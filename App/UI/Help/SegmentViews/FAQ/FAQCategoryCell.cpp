/*
 * Lays out one category row: the title takes all spare width and up to two lines, and a 24 by 24
 * tinted arrow sits at the right, centred vertically. Margins are 24 at the sides and 16 at the
 * top and bottom. Each set applies the view model; reuse clears only the title text and keeps the
 * old model until the next set.
 */
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCell.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <QHBoxLayout>

namespace app {

FAQCategoryCell::FAQCategoryCell(QWidget* parent)
    : ui::TableViewCell(parent), indicatorImageView_(new ui::ImageView), categoryTitleLabel_(new ui::Label)
{
    // Clear, so the table's background shows through the row.
    setBackgroundColor(ui::Color::clear());
    indicatorImageView_->setImage(UIImage::VT::tintedArrow());
    indicatorImageView_->setTintColor(UIColor::VT::primary());
    indicatorImageView_->setAccessibilityIdentifier("FAQListCellImageView");
    categoryTitleLabel_->setNumberOfLines(2);
    categoryTitleLabel_->setAccessibilityIdentifier("FAQListCellTitleLabel");
    // The separator starts where the title does.
    setSeparatorInset({0, LayoutMetrics::horizontalMargin, 0, 0});
    setupSubviews();
}

void FAQCategoryCell::setupSubviews()
{
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin),
                            int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin));
    row->setSpacing(0);
    row->addWidget(categoryTitleLabel_, 1);
    indicatorImageView_->setFixedSize(int(LayoutMetrics::imageWidth), int(LayoutMetrics::imageHeight));
    row->addWidget(indicatorImageView_, 0, Qt::AlignVCenter);
}

void FAQCategoryCell::setViewModel(std::shared_ptr<FAQCategoryCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

// Titles are shown as delivered, never looked up as keys.
void FAQCategoryCell::bindToViewModel()
{
    if (viewModel_)
        categoryTitleLabel_->setAttributedText(styled(viewModel_->title(), TextType::bodyRegular));
}

void FAQCategoryCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    // Cleared so a reused cell does not show its old title until its next model is set.
    categoryTitleLabel_->setAttributedText(std::nullopt);
}

}  // namespace app
