/*
 * Draws the full-screen activity view over one window and fades it in and out. The style picks the
 * view's background and indicator colours. A show takes away any view still up, adds a new
 * transparent view pinned to the window's edges and fades it in. A hide fades the latest view out
 * and removes it only when the fade finishes. The window and the view are held through QPointer,
 * so each reads as null once destroyed.
 */
#include "App/UI/Navigator/ActivityViewPresenter.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/FullScreenActivityIndicatorView.h"

#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Reactive/Weakly.h"

namespace app {

ui::Color ActivityViewPresenterStyle::backgroundColor() const
{
    // Only the dmc look dims its card background to the sixty alpha; every other value gets the
    // app background.
    if (value_ == dmc)
        return UIColor::with(UIColor::VT::dmcCardBackground(), UIColor::Alpha::sixty);
    return UIColor::VT::appBackground();
}

ui::Color ActivityViewPresenterStyle::indicatorColor() const
{
    return value_ == dmc ? UIColor::VT::dmcActivityIndicator() : UIColor::VT::primaryText();
}

FullScreenActivityPresenter::FullScreenActivityPresenter(ui::Window& window) : window_(&window) {}

namespace {
void remove(FullScreenActivityIndicatorView& view)
{
    view.stopAnimating();
    view.removeFromSuperview();
}
}  // namespace

void FullScreenActivityPresenter::showActivityIndicator(ActivityViewPresenterStyle style)
{
    if (!window_)
        return;
    if (fullScreenActivityView_)
        remove(*fullScreenActivityView_);

    auto* view = new FullScreenActivityIndicatorView(style.backgroundColor(), style.indicatorColor());
    // Starts at zero alpha so the animateAlpha call below fades it in, rather than popping in at
    // once.
    view->setAlpha(0);
    fullScreenActivityView_ = view;
    window_->addSubview(view);
    view->pinEdgesToSuperview();
    view->startAnimating();
    ui::animateAlpha(*view, 1, Constants::animationDuration);
}

FullScreenActivityIndicatorView* FullScreenActivityPresenter::fullScreenActivityView() const
{
    return fullScreenActivityView_;
}

void FullScreenActivityPresenter::hideActivityIndicator()
{
    if (!fullScreenActivityView_)
        return;
    // A fade cut short means the view is already going (a new show replaced it).
    ui::animateAlpha(
        *fullScreenActivityView_, 0, Constants::animationDuration,
        ui::weakly(fullScreenActivityView_.data(), [](FullScreenActivityIndicatorView& view, bool finished) {
            if (finished)
                remove(view);
        }));
}

}  // namespace app
