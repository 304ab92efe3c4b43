/*
 * Shows a label inset by a fixed margin inside a bordered box, and sizes itself from the label's
 * measurements. setAttributedText replaces the text and lays the view out again at once. sizeHint
 * and heightForWidth add the margin on both sides of the label.
 */
#include "App/Shared/UI/Views/BorderedMessageView.h"

#include <cmath>

namespace app {

const ui::Color& BorderedMessageView::Default::borderColor()
{
    // Read once on first use and kept for the rest of the run.
    static const ui::Color color = UIColor::VT::secondary();
    return color;
}

BorderedMessageView::BorderedMessageView(const ui::Color& borderColor, double borderMargin)
    : label_(new ui::Label), margin_(borderMargin)
{
    layer().setBorderWidth(1);
    layer().setBorderColor(borderColor);
    setBackgroundColor(UIColor::VT::appBackground());
    // Zero lines lets the label wrap onto as many lines as its text needs.
    label_->setNumberOfLines(0);
    addSubview(label_);
}

void BorderedMessageView::setAttributedText(std::optional<ui::AttributedString> text)
{
    label_->setAttributedText(std::move(text));
    // updateGeometry announces the changed size hints to the layout, and layoutSubviews re-places
    // the label immediately.
    updateGeometry();
    layoutSubviews();
}

QSize BorderedMessageView::sizeHint() const
{
    const QSize text = label_->sizeHint();
    // The margin counts on both sides and is rounded up: the default 8 gives 16, and 7.3 gives 15.
    const int margins = int(std::ceil(2 * margin_));
    return QSize(text.width() + margins, text.height() + margins);
}

int BorderedMessageView::heightForWidth(int width) const
{
    const int margins = int(std::ceil(2 * margin_));
    // Clamped at 0, so a width smaller than the margins asks the label about zero width rather
    // than a negative one.
    return label_->heightForWidth(std::max(0, width - margins)) + margins;
}

void BorderedMessageView::layoutSubviews()
{
    // Rounded to the nearest point; the default 8 leaves an 8-point inset on every side.
    const int inset = int(std::lround(margin_));
    label_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

}  // namespace app
