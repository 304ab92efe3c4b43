/*
 * Builds a row from a title label and a subtitle label in one grid column, with an arrow in a
 * second column beside both. setSearchResult fills the texts from a row.
 */
#include "App/UI/Search/SearchResultCell.h"

#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <QGridLayout>

namespace app {

// The widgets are created without a parent; adding them to the layout installed on contentView()
// reparents them to it, and contentView() then owns them.
SearchResultCell::SearchResultCell(QWidget* parent)
    : ui::TableViewCell(parent), titleLabel_(new ui::Label), subtitleLabel_(new ui::Label),
      arrowImageView_(new ui::ImageView)
{
    setBackgroundColor(ui::Color::clear());
    for (auto* label : {titleLabel_, subtitleLabel_}) {
        // Zero lines lets the text wrap without limit, which is how the row's height follows its
        // texts.
        label->setNumberOfLines(0);
        label->setBackgroundColor(ui::Color::clear());
    }
    arrowImageView_->setImage(UIImage::VT::tintedArrow());
    arrowImageView_->setTintColor(UIColor::VT::primary());
    setupSubviews();
}

void SearchResultCell::setupSubviews()
{
    // The separator is inset by the same 32 as the content, so it lines up with the texts.
    setSeparatorInset(ui::EdgeInsets{0, LayoutMetrics::horizontalMargin, 0, LayoutMetrics::horizontalMargin});
    auto* layout = new QGridLayout(contentView());
    layout->setContentsMargins(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::topMargin),
                               int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::bottomMargin));
    // The same 3 separates title from subtitle and the text column from the arrow.
    layout->setHorizontalSpacing(int(LayoutMetrics::labelDividerMargin));
    layout->setVerticalSpacing(int(LayoutMetrics::labelDividerMargin));
    arrowImageView_->setFixedSize(int(LayoutMetrics::arrowImageViewSize), int(LayoutMetrics::arrowImageViewSize));
    layout->addWidget(titleLabel_, 0, 0);
    layout->addWidget(subtitleLabel_, 1, 0);
    // The arrow spans rows 0 and 1 of column 1 and is centred between them.
    layout->addWidget(arrowImageView_, 0, 1, 2, 1, Qt::AlignVCenter);
    // Only the text column stretches; the arrow column keeps the arrow's 24.
    layout->setColumnStretch(0, 1);
}

void SearchResultCell::setSearchResult(std::optional<SearchResult> searchResult)
{
    searchResult_ = std::move(searchResult);
    if (!searchResult_)
        return;
    titleLabel_->setAttributedText(styled(searchResult_->title, TextType::titleRegular));
    subtitleLabel_->setAttributedText(styled(searchResult_->subtitle, TextType::bodySmall));
}

}  // namespace app
