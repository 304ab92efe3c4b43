/*
 * Completable wraps an Observable<Never> and lets callers see only completion or failure. Its
 * factories forward to their Observable<Never> counterparts, and its operators run on source_ and
 * wrap the result again. andThen chains another Completable through concat. It joins a Single,
 * Maybe or Observable through the private then, which changes the element type before
 * concatenating. The file also defines asCompletable for Observable, Single and Maybe, and
 * Single::flatMapCompletable, all by wrapping a stream with fromTrusted.
 */
#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/Concat.h"
#include "Rx/Operators/Delay.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Materialize.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Retry.h"
#include "Rx/Traits/Maybe.h"
#include "Rx/Traits/Single.h"

namespace rx {

// The observer of Completable::create.
class CompletableObserver {
public:
    // Exposes only onCompleted and onError, so a create callback cannot send an element.
    explicit CompletableObserver(AnyObserver<Never> observer) : observer_(std::move(observer)) {}
    void onCompleted() const { observer_.onCompleted(); }
    void onError(std::exception_ptr error) const { observer_.onError(std::move(error)); }

private:
    AnyObserver<Never> observer_;
};

// A completion-only result: it completes or fails, and delivers no element.
class Completable {
public:
    using Element = Never;

    static Completable create(std::function<Disposable(CompletableObserver)> subscribe) {
        // Each subscription calls the stored function with a new CompletableObserver that wraps
        // that subscription's observer.
        return Completable(Observable<Never>::create([subscribe = std::move(subscribe)](AnyObserver<Never> observer) {
            return subscribe(CompletableObserver(std::move(observer)));
        }));
    }
    static Completable empty() { return Completable(Observable<Never>::empty()); }
    static Completable error(std::exception_ptr error) { return Completable(Observable<Never>::error(std::move(error))); }
    static Completable never() { return Completable(Observable<Never>::never()); }
    // The factory runs on each subscription, through Observable::deferred.
    static Completable deferred(std::function<Completable()> factory) {
        return Completable(
            Observable<Never>::deferred([factory = std::move(factory)] { return factory().asObservable(); }));
    }

    // Wraps a stream known to deliver no element.
    static Completable fromTrusted(Observable<Never> source) { return Completable(std::move(source)); }

    Observable<Never> asObservable() const { return source_; }

    // Takes onCompleted first, but source_.subscribe expects the element callback first, so that
    // slot gets an empty function.
    Disposable subscribe(std::function<void()> onCompleted, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onDisposed = {}) const {
        return source_.subscribe({}, std::move(onError), std::move(onCompleted), std::move(onDisposed));
    }

    // After this completes, the given stream; an error of this one skips it.
    Completable andThen(Completable next) const {
        // concat subscribes to next only after source_ completes, and an error from source_ ends
        // the stream without subscribing to next.
        return Completable(rx::concat(std::vector<Observable<Never>>{source_, next.source_}));
    }
    template <class T>
    Single<T> andThen(Single<T> next) const {
        // Since then passes on only next's elements, the Single's one-element rule still holds.
        return Single<T>::fromTrusted(then(next.asObservable()));
    }
    template <class T>
    Maybe<T> andThen(Maybe<T> next) const {
        return Maybe<T>::fromTrusted(then(next.asObservable()));
    }
    template <class T>
    Observable<T> andThen(Observable<T> next) const {
        return then(std::move(next));
    }

    // F returns a Completable for the error.
    template <class F>
    Completable catchError(F handler) const {
        // The handler's Completable replaces the failed stream.
        return Completable(source_.catchError(
            [handler = std::move(handler)](std::exception_ptr e) { return handler(std::move(e)).asObservable(); }));
    }
    Completable retry() const { return Completable(source_.retry()); }
    Completable retry(std::size_t maxAttemptCount) const { return Completable(source_.retry(maxAttemptCount)); }
    Completable do_(DoCallbacks<Never> callbacks) const { return Completable(source_.do_(std::move(callbacks))); }
    Completable delay(TimeInterval dueTime, SchedulerPtr scheduler) const {
        return Completable(source_.delay(dueTime, std::move(scheduler)));
    }
    Completable observeOn(SchedulerPtr scheduler) const { return Completable(source_.observeOn(std::move(scheduler))); }
    Completable subscribeOn(SchedulerPtr scheduler) const {
        return Completable(source_.subscribeOn(std::move(scheduler)));
    }

private:
    explicit Completable(Observable<Never> source) : source_(std::move(source)) {}

    template <class T>
    Observable<T> then(Observable<T> next) const {
        // flatMap only changes the element type from Never to T, mapping each element to an empty
        // stream, so concat can join the two streams.
        return source_.flatMap([](const Never&) { return Observable<T>::empty(); }).concat(std::move(next));
    }

    // Set only by the private constructor, so Completables are made through the factories,
    // fromTrusted and the conversions below.
    Observable<Never> source_;
};

template <class T>
Completable Observable<T>::asCompletable() const {
    // ignoreElements drops every element and keeps the end, so the result fits a Completable.
    return Completable::fromTrusted(ignoreElements());
}

template <class T>
Completable Single<T>::asCompletable() const {
    return Completable::fromTrusted(source_.ignoreElements());
}

template <class T>
Completable Maybe<T>::asCompletable() const {
    return Completable::fromTrusted(source_.ignoreElements());
}

template <class T>
template <class F>
Completable Single<T>::flatMapCompletable(F selector) const {
    // The selector's streams are flattened with flatMap, and the result is wrapped without a
    // check.
    return Completable::fromTrusted(source_.flatMap(std::move(selector)));
}

}  // namespace rx
