/*
 * Turns list callbacks and gesture recognisers into observables through detail::source. Each
 * subscription registers its own callback on the view and returns how to remove it, so disposing
 * the subscription unregisters it and destroying the view completes the stream.
 */
#include "PhoneUI/Reactive/ListBindings.h"

#include "PhoneUI/Gestures/GestureRecognizer.h"
#include "PhoneUI/Reactive/Sources.h"

namespace ui::reactive {

using detail::source;

rx::Observable<IndexPath> itemSelected(ListView* list)
{
    return source<IndexPath>(list, [](ListView& l, rx::AnyObserver<IndexPath> observer) {
        const int token = l.addSelectionObserver([observer](const IndexPath& p) { observer.onNext(p); });
        // The removal runs through weakly, so it does nothing if the list is already gone when the
        // subscription is disposed.
        return std::function<void()>(weakly(&l, [token](ListView& l) { l.removeSelectionObserver(token); }));
    });
}

rx::Observable<QPointF> currentContentOffset(ListView* list)
{
    return source<QPointF>(list, [](ListView& l, rx::AnyObserver<QPointF> observer) {
        // The present offset is sent before the observer is registered, so the subscriber gets it
        // ahead of any change.
        observer.onNext(l.contentOffset());
        const int token = l.addContentOffsetObserver([observer](QPointF offset) { observer.onNext(offset); });
        return std::function<void()>(weakly(&l, [token](ListView& l) { l.removeContentOffsetObserver(token); }));
    });
}

namespace {

template <class Recognizer, class... Args>
rx::Observable<rx::Unit> gesture(QWidget* view, Args... args)
{
    // The arguments are captured by value, so every subscription builds its recogniser with the
    // same ones, such as the swipe directions.
    return source<rx::Unit>(view, [args...](QWidget& v, rx::AnyObserver<rx::Unit> observer) {
        // The QPointer turns null if the recogniser is destroyed elsewhere first, and the
        // teardown's delete of null then does nothing.
        QPointer<Recognizer> recognizer(new Recognizer(&v, args...));
        recognizer->addAction([observer](GestureRecognizer&) { observer.onNext(rx::Unit{}); });
        return std::function<void()>([recognizer] { delete recognizer.data(); });
    });
}

} // namespace

rx::Observable<rx::Unit> tapGesture(QWidget* view)
{
    return gesture<TapGestureRecognizer>(view);
}

rx::Observable<rx::Unit> swipeGesture(QWidget* view, int directions)
{
    return gesture<SwipeGestureRecognizer>(view, directions);
}

} // namespace ui::reactive
