#pragma once

#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Binder.h"
#include "Rx/Disposables/Disposable.h"
#include "Rx/Observable.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// How the reactive side of a view is made: sinks that apply values while the
// view lives, and sources that end when it goes.
namespace ui::reactive::detail {

// Applies at once on the main thread, in the caller's turn, as setting the view directly would;
// from another thread it posts to the main loop.
rx::SchedulerPtr viewScheduler();

// A sink that does nothing once the view is gone.
template <class T, class ViewType, class Apply>
rx::Binder<T> sink(ViewType* view, Apply apply)
{
    return rx::Binder<T>(weakly(view, std::move(apply)), viewScheduler());
}

// A source fed by `attach`, which registers a callback on the view and
// returns how to unregister it. Ends when the view is destroyed.
template <class T, class ViewType, class Attach>
rx::Observable<T> source(ViewType* view, Attach attach)
{
    QPointer<ViewType> guarded(view);
    return rx::Observable<T>::create([guarded, attach](rx::AnyObserver<T> observer) {
        if (!guarded) {
            observer.onCompleted();
            return rx::Disposable::empty();
        }
        std::function<void()> detach = attach(*guarded, observer);
        // While `destroyed` runs the view is half gone: from then on, leave it alone.
        auto alive = std::make_shared<bool>(true);
        auto ended = QObject::connect(guarded.data(), &QObject::destroyed, [observer, alive] {
            *alive = false;
            observer.onCompleted();
        });
        return rx::Disposable::create([guarded, detach, ended, alive] {
            QObject::disconnect(ended);
            if (*alive && guarded)
                detach();
        });
    });
}


} // namespace ui::reactive::detail
