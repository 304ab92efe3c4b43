/*
 * Fills its frame with a background colour and keeps a large activity indicator centred in it. The
 * owner sizes the view and starts or stops the spinner through the two forwarding methods.
 */
#include "App/Shared/UI/Views/FullScreenActivityIndicatorView.h"

#include <cmath>

namespace app {

FullScreenActivityIndicatorView::FullScreenActivityIndicatorView(const ui::Color& backgroundColor,
                                                                 const ui::Color& indicatorColor)
    : activityIndicator_(new ui::ActivityIndicator(ui::ActivityIndicator::Style::large))
{
    // Starts at zero size; layoutSubviews re-centres the spinner once the view has a real frame.
    resize(0, 0);
    setBackgroundColor(backgroundColor);
    activityIndicator_->setColor(indicatorColor);
    setupSubviews();
}

void FullScreenActivityIndicatorView::setupSubviews()
{
    addSubview(activityIndicator_);
    // Positions the spinner for the initial zero size.
    layoutSubviews();
}

void FullScreenActivityIndicatorView::startAnimating() { activityIndicator_->startAnimating(); }

void FullScreenActivityIndicatorView::stopAnimating() { activityIndicator_->stopAnimating(); }

void FullScreenActivityIndicatorView::layoutSubviews()
{
    // Centred at its own size.
    const QSize size = activityIndicator_->sizeHint();
    // Half-point offsets are rounded away from zero. For example, a 40-point spinner in a 375 by
    // 667 view is placed at (168, 314).
    activityIndicator_->setGeometry(int(std::lround((width() - size.width()) / 2.0)),
                                    int(std::lround((height() - size.height()) / 2.0)), size.width(), size.height());
}

}  // namespace app
