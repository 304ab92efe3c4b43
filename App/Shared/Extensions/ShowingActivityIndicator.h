#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/Do.h"

#include <memory>
#include <utility>

namespace app {

// The activity indicator around a flow: `show` when the flow is subscribed to and `hide` once, at
// its first element, its end or its disposal, whichever comes first. The hide comes before the
// event goes on, so effects chained after this step find the indicator gone, and effects chained
// before it run while it still shows.
template <class T, class Show, class Hide>
rx::Observable<T> showingActivityIndicator(const rx::Observable<T>& flow, Show show, Hide hide)
{
    return rx::Observable<T>::deferred([flow, show, hide] {
        auto hideOnce = [hide, shown = std::make_shared<bool>(true)] {
            if (std::exchange(*shown, false))
                hide();
        };
        return flow.do_({.onNext = [hideOnce](const T&) { hideOnce(); },
                         .onError = [hideOnce](std::exception_ptr) { hideOnce(); },
                         .onCompleted = hideOnce,
                         .onSubscribe = show,
                         .onDispose = hideOnce});
    });
}

// The same with a presenter's showActivityIndicator() and hideActivityIndicator() (a feature's
// navigator), which the flow holds until it ends.
template <class T, class Presenter>
rx::Observable<T> showingActivityIndicator(const rx::Observable<T>& flow, std::shared_ptr<Presenter> presenter)
{
    return showingActivityIndicator(
        flow, [presenter] { presenter->showActivityIndicator(); }, [presenter] { presenter->hideActivityIndicator(); });
}

}  // namespace app
