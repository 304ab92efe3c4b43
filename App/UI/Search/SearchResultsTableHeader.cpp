/*
 * Holds one title label, placed by hand in layoutSubviews rather than by a layout, and reports
 * through sizeHint the size that this placement needs.
 */
#include "App/UI/Search/SearchResultsTableHeader.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

namespace app {

SearchResultsTableHeader::SearchResultsTableHeader(const std::string& reuseIdentifier)
    : reuseIdentifier_(reuseIdentifier), titleLabel_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setFont(UIFont::vtFont(ProbaPro::semiBold, LayoutMetrics::titleFontSize));
    titleLabel_->setTextColor(UIColor::VT::primaryText());
    titleLabel_->setText(localized("SearchResultsTableHeaderLabel"));
    // No layout owns the label; its frame comes only from layoutSubviews.
    addSubview(titleLabel_);
}

QSize SearchResultsTableHeader::sizeHint() const
{
    // Width is the title plus the left margin only. Height is 32 + 18 - (-12) = 62: top margin,
    // title, and 12 below.
    return QSize(titleLabel_->sizeHint().width() + int(LayoutMetrics::horizontalMargin),
                 int(LayoutMetrics::horizontalMargin + LayoutMetrics::height - LayoutMetrics::bottomMargin));
}

// No right edge: the title keeps its own width.
void SearchResultsTableHeader::layoutSubviews()
{
    // Placed at (32, 32) with height 18, which leaves 12 below inside the 62 that sizeHint
    // reports.
    titleLabel_->setGeometry(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::horizontalMargin),
                             titleLabel_->sizeHint().width(), int(LayoutMetrics::height));
}

}  // namespace app
