/*
 * Builds the scrolling column from one vertical layout on the scroll view's content: an inner
 * layout holding the stack inside the column insets, then a stretch that keeps short content at
 * the top. setHeaderView inserts the header first in that layout. setFooterView inserts its own
 * inset layout just before the stretch. Either can be set after construction, in either order.
 */
#include "App/Shared/UI/Views/ScrollColumnView.h"

#include "App/Shared/UI/Styles/Colors.h"

#include <QVBoxLayout>

#include <cassert>

namespace app {

namespace {

QMargins margins(ui::EdgeInsets insets)
{
    return QMargins(int(insets.left), int(insets.top), int(insets.right), int(insets.bottom));
}

}  // namespace

ScrollColumnView::ScrollColumnView(ui::EdgeInsets columnInsets)
    : layout_(new QVBoxLayout(contentView())), stackView_(new ui::StackView(ui::StackView::Axis::vertical))
{
    setBackgroundColor(UIColor::VT::appBackground());
    stackView_->setAlignment(ui::StackView::Alignment::fill);
    stackView_->setDistribution(ui::StackView::Distribution::fill);
    stackView_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(margins(columnInsets));
    column->addWidget(stackView_);
    layout_->addLayout(column);
    layout_->addStretch(1);
}

void ScrollColumnView::setHeaderView(ui::View* header)
{
    // In debug builds the assert allows only one header, and never a null one.
    assert(!headerView_ && header);
    headerView_ = header;
    layout_->insertWidget(0, header);
}

void ScrollColumnView::setFooterView(ui::View* footer, ui::EdgeInsets insets)
{
    assert(!footerView_ && footer);
    footerView_ = footer;
    auto* below = new QVBoxLayout;
    below->setContentsMargins(margins(insets));
    below->addWidget(footer);
    // After the stack's column, before the closing stretch.
    layout_->insertLayout(layout_->count() - 1, below);
}

}  // namespace app
