#pragma once

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Views/ScrollColumnView.h"

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"

namespace app {

// The page of a details screen (one lounge, one offer): a picture across the screen's width over a
// column of sections, scrolling above a bar fixed along the screen's lower edge, with the
// navigation bar's title and shadow fading in as the picture's lower edge passes under the bar.
// The controller keeps its own views and the order of its steps; the page makes the scroll area,
// puts it and the bar on the screen, places both and fades the bar.
class DetailsPage {
public:
    // The column sits `horizontalInset` in from each side, with `bottomOffset` after its last section.
    DetailsPage(double horizontalInset, double bottomOffset);

    // Made on first use, then kept; the screen's view owns it once the page is on it.
    ScrollColumnView& scrollView();
    ui::StackView& stackView() { return scrollView().stackView(); }

    // The scroll area on `screen` with `picture` at its head, then `bar` above it, so that the bar's
    // shadow falls on the page.
    void addSubviews(ui::View& screen, ui::View& picture, ui::View& bar);
    // The bar along the screen's lower edge at its own height, shown or not; the page above it,
    // ending where the bar begins. Nothing before `addSubviews`.
    void layoutSubviews(ui::View& screen);

    // The scroll offset from which the title fades in: half the fade before the picture's lower edge.
    static constexpr double navigationBarFadeStart(double pictureHeight)
    {
        return pictureHeight - 0.5 * NavigationBarAnimation::range;
    }
    // The title and shadow fade in over `NavigationBarAnimation::range` points of scrolling from
    // `navigationBarFadeStart(pictureHeight)`.
    void animateNavigationBar(ui::ViewController& controller, double pictureHeight, rx::DisposeBag& disposedBy);

private:
    const ui::EdgeInsets columnInsets_;
    ScrollColumnView* scrollView_ = nullptr;
    ui::View* bar_ = nullptr;
};

}  // namespace app
