/*
 * Draws the divider as a coloured child view inset by the margin from both sides, inside a view
 * fixed at the line's 1-point height.
 */
#include "App/Shared/UI/Views/SeperatorView.h"

#include "App/Shared/UI/Styles/Colors.h"

#include <cmath>

namespace app {

SeperatorView::SeperatorView(double horizontalMargin) : horizontalMargin_(horizontalMargin), lineView_(new ui::View)
{
    lineView_->setBackgroundColor(UIColor::VT::divider());
    addSubview(lineView_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(int(separatorLineHeight_));
}

QSize SeperatorView::sizeHint() const
{
    // Just wide enough for both margins; for example, 16.5 gives 33.
    return QSize(int(std::ceil(2 * horizontalMargin_)), int(separatorLineHeight_));
}

void SeperatorView::layoutSubviews()
{
    // Clamped, so a view narrower than both margins draws no line.
    const double lineWidth = std::max(0.0, width() - 2 * horizontalMargin_);
    lineView_->setGeometry(int(std::lround(horizontalMargin_)), 0, int(std::lround(lineWidth)),
                           int(separatorLineHeight_));
}

}  // namespace app
