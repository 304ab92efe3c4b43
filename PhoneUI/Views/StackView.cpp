/*
 * Turns its ordered list of arranged views into a single QBoxLayout. Every setter and every list
 * change throws the layout away and builds a new one from the current settings, so no per-item
 * layout state carries over between changes.
 */
#include "PhoneUI/Views/StackView.h"

#include <QBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

StackView::StackView(Axis axis, QWidget* parent) : View(parent), axis_(axis)
{
    rebuild();
}

void StackView::setAxis(Axis axis) { axis_ = axis; rebuild(); }
void StackView::setSpacing(double spacing) { spacing_ = spacing; rebuild(); }
void StackView::setAlignment(Alignment alignment) { alignment_ = alignment; rebuild(); }
void StackView::setDistribution(Distribution distribution) { distribution_ = distribution; rebuild(); }
void StackView::setLayoutMargins(EdgeInsets margins) { margins_ = margins; rebuild(); }

void StackView::addArrangedSubview(View* view)
{
    insertArrangedSubview(view, arranged_.size());
}

void StackView::insertArrangedSubview(View* view, std::size_t index)
{
    if (!view)
        return;
    // A view hidden on purpose stays hidden; Qt hides any view it gives a new parent.
    const bool hidden = view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Erasing first turns re-adding into a move. Inserting a at 2 into [a, b, c] gives [b, c],
    // then [b, c, a].
    std::erase(arranged_, view);
    arranged_.insert(arranged_.begin() + std::ptrdiff_t(std::min(index, arranged_.size())), view);
    if (view->parentWidget() != this)
        view->setParent(this);
    rebuild();
    view->setHidden(hidden);
}

void StackView::removeArrangedSubview(View* view)
{
    std::erase(arranged_, view);
    rebuild();
}

void StackView::rebuild()
{
    // A widget takes only one layout, so the old one must go before the new one is installed.
    // Deleting a layout leaves its views in place.
    delete layout_;
    layout_ = new QBoxLayout(axis_ == Axis::vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    // Spacing is rounded and margins are truncated: a spacing of 7.5 becomes 8, and a margin of
    // 7.9 becomes 7.
    layout_->setSpacing(int(std::lround(spacing_)));
    layout_->setContentsMargins(int(margins_.left), int(margins_.top), int(margins_.right), int(margins_.bottom));
    Qt::Alignment across;
    switch (alignment_) {
    case Alignment::fill: break;
    case Alignment::leading: across = axis_ == Axis::vertical ? Qt::AlignLeft : Qt::AlignTop; break;
    case Alignment::center: across = axis_ == Axis::vertical ? Qt::AlignHCenter : Qt::AlignVCenter; break;
    case Alignment::trailing: across = axis_ == Axis::vertical ? Qt::AlignRight : Qt::AlignBottom; break;
    }
    for (View* view : arranged_) {
        // Equal stretch shares the axis evenly, while zero leaves sizes to each view's hint. The
        // fill alignment stays empty, which stretches views across the axis.
        const int stretch = distribution_ == Distribution::fillEqually ? 1 : 0;
        layout_->addWidget(view, stretch, across);
    }
}

} // namespace ui
