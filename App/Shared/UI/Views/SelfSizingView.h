#pragma once

#include "PhoneUI/Views/BoundView.h"

#include <QEvent>
#include <QSize>

namespace app {

// A view that places its subviews by hand and is as tall as its content needs at its width.
// When a subview changes its size (a label's new text), it lays itself out again and tells its
// own superview, so that a stack or scroll view above it follows. Its bindings live in the bound
// view's bag.
class SelfSizingView : public ui::BoundView {
public:
    using ui::BoundView::BoundView;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return contentHeight(width); }
    QSize sizeHint() const override
    {
        const int width = this->width() > 0 ? this->width() : defaultWidth;
        return QSize(width, contentHeight(width));
    }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    void layoutSubviews() override { placeSubviews(width()); }

    // Lays the view out again after its content changed.
    void contentChanged()
    {
        updateGeometry();
        placeSubviews(width());
        update();
    }

protected:
    // The width assumed before the view has one of its own: the phone's.
    static constexpr int defaultWidth = 390;

    virtual int contentHeight(int width) const = 0;
    virtual void placeSubviews(int width) = 0;

    bool event(QEvent* event) override
    {
        // A subview's change while hidden is caught up with when shown.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            contentChanged();
        return ui::BoundView::event(event);
    }
};

}  // namespace app
