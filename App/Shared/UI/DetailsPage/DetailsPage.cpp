/*
 * Builds the scroll column lazily from the stored insets, stacks it and the bar on the screen,
 * splits the screen's height between them, and ties the navigation-bar fade to the column's
 * offset.
 */
#include "App/Shared/UI/DetailsPage/DetailsPage.h"

#include <algorithm>

namespace app {

DetailsPage::DetailsPage(double horizontalInset, double bottomOffset)
    : columnInsets_{.left = horizontalInset, .bottom = bottomOffset, .right = horizontalInset}
{
}

ScrollColumnView& DetailsPage::scrollView()
{
    if (!scrollView_)
        scrollView_ = new ScrollColumnView(columnInsets_);
    return *scrollView_;
}

void DetailsPage::addSubviews(ui::View& screen, ui::View& picture, ui::View& bar)
{
    // The scroll area goes in first, so the bar added next lies above it.
    screen.addSubview(&scrollView());
    screen.addSubview(&bar);
    bar_ = &bar;
    scrollView().setHeaderView(&picture);
}

void DetailsPage::layoutSubviews(ui::View& screen)
{
    // Before addSubviews there is nothing to place.
    if (!scrollView_ || !bar_)
        return;
    const int width = screen.width();
    const int barHeight = bar_->sizeHint().height();
    // With an 800-point screen and an 80-point bar, the bar starts at 720 and the page fills 0 to
    // 720; a bar taller than the screen starts at 0.
    const int barTop = std::max(0, screen.height() - barHeight);
    bar_->setGeometry(0, barTop, width, barHeight);
    scrollView_->setGeometry(0, 0, width, barTop);
}

void DetailsPage::animateNavigationBar(ui::ViewController& controller, double pictureHeight, rx::DisposeBag& disposedBy)
{
    // For a 200-point picture the fade runs from offset 192 to 208.
    app::animateNavigationBar(controller, &scrollView(), disposedBy, navigationBarFadeStart(pictureHeight),
                              NavigationBarAnimation::range);
}

}  // namespace app
