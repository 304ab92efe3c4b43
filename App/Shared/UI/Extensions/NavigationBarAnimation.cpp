/*
 * Maps a vertical content offset to a fade fraction and binds that fraction both to the bar's
 * shadow strength and to the alpha of the screen's custom title label. The scroll and list
 * overloads only turn their view into an offset stream for the first one.
 */
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"

#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Operators/Map.h"

#include <algorithm>
#include <cassert>

namespace app {

double navigationBarProgress(double offsetY, double from, double over)
{
    // With from 78 and over 16, an offset of 86 gives 0.5, 70 gives 0 and 100 gives 1.
    return std::min(std::max((offsetY - from) / over, 0.0), 1.0);
}

void animateNavigationBar(ui::ViewController& controller, const rx::Observable<QPointF>& contentOffset,
                          rx::DisposeBag& disposedBy, double from, double over)
{
    // over is the divisor of the fraction.
    assert(over > 0);
    ui::NavigationController* navigation = controller.navigationController();
    NavigationBarContentType* content = navigationBarContent(controller);
    // Both the stack's bar and the custom content are needed, since the same fraction drives one
    // target on each.
    if (!navigation || !content)
        return;
    const auto progress =
        contentOffset.map([from, over](const QPointF& offset) { return navigationBarProgress(offset.y(), from, over); });
    // Each binding is put in disposedBy, so the fade stops when that bag is emptied.
    progress.bind(shadowAlphaBinder(navigation->navigationBar())).disposed(disposedBy);
    progress.bind(ui::reactive::alpha(&content->titleLabel())).disposed(disposedBy);
}

void animateNavigationBar(ui::ViewController& controller, ui::ScrollView* tracking, rx::DisposeBag& disposedBy,
                          double from, double over)
{
    animateNavigationBar(controller, ui::reactive::currentContentOffset(tracking), disposedBy, from, over);
}

void animateNavigationBar(ui::ViewController& controller, ui::ListView* tracking, rx::DisposeBag& disposedBy,
                          double from, double over)
{
    animateNavigationBar(controller, ui::reactive::currentContentOffset(tracking), disposedBy, from, over);
}

void applyAppStyle(ui::ViewController& controller)
{
    // Content never runs under the bars here, so only the background is left to set.
    controller.view()->setBackgroundColor(UIColor::VT::appBackground());
}

}  // namespace app
