#pragma once

#include "PhoneUI/Controllers/ViewController.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"

#include <QPointF>

namespace ui {
class ListView;
class ScrollView;
}

namespace app {

struct NavigationBarAnimation {
    static constexpr double startY = 78;
    static constexpr double range = 16;
};

// How far the fade has come at a vertical offset: 0 up to `from`, 1 from `from + over` on.
double navigationBarProgress(double offsetY, double from = NavigationBarAnimation::startY,
                             double over = NavigationBarAnimation::range);

// Fades the bar's shadow and the screen's navigation-bar title in as the content scrolls, from
// the offset stream's first value on. Binds nothing for a screen outside a navigation stack or
// without its navigation-bar content. `over` must be greater than zero.
void animateNavigationBar(ui::ViewController& controller, const rx::Observable<QPointF>& contentOffset,
                          rx::DisposeBag& disposedBy, double from = NavigationBarAnimation::startY,
                          double over = NavigationBarAnimation::range);
void animateNavigationBar(ui::ViewController& controller, ui::ScrollView* tracking, rx::DisposeBag& disposedBy,
                          double from = NavigationBarAnimation::startY, double over = NavigationBarAnimation::range);
void animateNavigationBar(ui::ViewController& controller, ui::ListView* tracking, rx::DisposeBag& disposedBy,
                          double from = NavigationBarAnimation::startY, double over = NavigationBarAnimation::range);

// The app's background behind the screen.
void applyAppStyle(ui::ViewController& controller);

}  // namespace app
