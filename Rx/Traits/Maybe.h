#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Traits/Single.h"

namespace rx {

// The observer of Maybe::create: reports one success, the completion without an element, or an
// error; later calls are ignored.
template <class T>
class MaybeObserver {
public:
    explicit MaybeObserver(AnyObserver<T> observer) : observer_(std::move(observer)) {}
    void onSuccess(const T& value) const {
        observer_.onNext(value);
        observer_.onCompleted();
    }
    void onCompleted() const { observer_.onCompleted(); }
    void onError(std::exception_ptr error) const { observer_.onError(std::move(error)); }

private:
    AnyObserver<T> observer_;
};

// At most one element, then the end; or an error.
template <class T>
class Maybe {
public:
    using Element = T;

    static Maybe create(std::function<Disposable(MaybeObserver<T>)> subscribe) {
        return Maybe(Observable<T>::create([subscribe = std::move(subscribe)](AnyObserver<T> observer) {
            return subscribe(MaybeObserver<T>(std::move(observer)));
        }));
    }
    static Maybe just(T element) { return Maybe(Observable<T>::just(std::move(element))); }
    static Maybe empty() { return Maybe(Observable<T>::empty()); }
    static Maybe error(std::exception_ptr error) { return Maybe(Observable<T>::error(std::move(error))); }
    static Maybe never() { return Maybe(Observable<T>::never()); }
    static Maybe deferred(std::function<Maybe()> factory) {
        return Maybe(Observable<T>::deferred([factory = std::move(factory)] { return factory().asObservable(); }));
    }

    // Wraps a stream known to deliver at most one element.
    static Maybe fromTrusted(Observable<T> source) { return Maybe(std::move(source)); }

    Observable<T> asObservable() const { return source_; }
    Completable asCompletable() const;

    Disposable subscribe(std::function<void(const T&)> onSuccess, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}, std::function<void()> onDisposed = {}) const {
        return source_.subscribe(std::move(onSuccess), std::move(onError), std::move(onCompleted),
                                 std::move(onDisposed));
    }

    template <class F>
    auto map(F selector) const {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Maybe<R>::fromTrusted(source_.map(std::move(selector)));
    }
    template <class F>
    Maybe filter(F predicate) const {
        return Maybe(source_.filter(std::move(predicate)));
    }
    // F returns a Maybe.
    template <class F>
    auto flatMap(F selector) const {
        using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
        return Maybe<U>::fromTrusted(source_.flatMap(std::move(selector)));
    }
    // F returns a Maybe for the error.
    template <class F>
    Maybe catchError(F handler) const {
        return Maybe(source_.catchError(
            [handler = std::move(handler)](std::exception_ptr e) { return handler(std::move(e)).asObservable(); }));
    }
    Maybe catchErrorJustReturn(T element) const { return Maybe(source_.catchErrorJustReturn(std::move(element))); }
    Maybe do_(DoCallbacks<T> callbacks) const { return Maybe(source_.do_(std::move(callbacks))); }
    Maybe observeOn(SchedulerPtr scheduler) const { return Maybe(source_.observeOn(std::move(scheduler))); }
    Maybe subscribeOn(SchedulerPtr scheduler) const { return Maybe(source_.subscribeOn(std::move(scheduler))); }

private:
    explicit Maybe(Observable<T> source) : source_(std::move(source)) {}
    Observable<T> source_;
};

// At most one element: an error when the source delivers a second.
template <class T>
Maybe<T> Observable<T>::asMaybe() const {
    return Maybe<T>::fromTrusted(detail::asSingleElement(*this, false));
}

template <class T>
Maybe<T> Single<T>::asMaybe() const {
    return Maybe<T>::fromTrusted(source_);
}

template <class T>
template <class F>
auto Single<T>::flatMapMaybe(F selector) const {
    using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    return Maybe<U>::fromTrusted(source_.flatMap(std::move(selector)));
}

}  // namespace rx
