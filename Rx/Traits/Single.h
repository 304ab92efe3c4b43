#pragma once

#include "Rx/Errors.h"
#include "Rx/Observable.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/Delay.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Retry.h"
#include "Rx/Operators/Timeout.h"

namespace rx {

// The observer of Single::create: reports one success or an error; later calls are ignored.
template <class T>
class SingleObserver {
public:
    explicit SingleObserver(AnyObserver<T> observer) : observer_(std::move(observer)) {}
    void onSuccess(const T& value) const {
        observer_.onNext(value);
        observer_.onCompleted();
    }
    void onError(std::exception_ptr error) const { observer_.onError(std::move(error)); }

private:
    AnyObserver<T> observer_;
};

template <class T>
struct SingleDoCallbacks {
    std::function<void(const T&)> onSuccess = {};
    std::function<void(std::exception_ptr)> onError = {};
    std::function<void()> onSubscribe = {};
    std::function<void()> onDispose = {};
};

// A one-shot result: exactly one element, or an error.
template <class T>
class Single {
public:
    using Element = T;

    static Single create(std::function<Disposable(SingleObserver<T>)> subscribe) {
        return Single(Observable<T>::create([subscribe = std::move(subscribe)](AnyObserver<T> observer) {
            return subscribe(SingleObserver<T>(std::move(observer)));
        }));
    }
    static Single just(T element) { return Single(Observable<T>::just(std::move(element))); }
    static Single error(std::exception_ptr error) { return Single(Observable<T>::error(std::move(error))); }
    static Single never() { return Single(Observable<T>::never()); }
    static Single deferred(std::function<Single()> factory) {
        return Single(Observable<T>::deferred([factory = std::move(factory)] { return factory().asObservable(); }));
    }
    static Single timer(TimeInterval dueTime, SchedulerPtr scheduler) requires std::integral<T>
    {
        return Single(Observable<T>::timer(dueTime, std::move(scheduler)));
    }

    // Wraps a stream known to deliver exactly one element or an error.
    static Single fromTrusted(Observable<T> source) { return Single(std::move(source)); }

    Observable<T> asObservable() const { return source_; }
    Maybe<T> asMaybe() const;
    Completable asCompletable() const;

    Disposable subscribe(std::function<void(const T&)> onSuccess, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onDisposed = {}) const {
        return source_.subscribe(std::move(onSuccess), std::move(onError), {}, std::move(onDisposed));
    }

    template <class F>
    auto map(F selector) const {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Single<R>::fromTrusted(source_.map(std::move(selector)));
    }
    // F returns a Single.
    template <class F>
    auto flatMap(F selector) const {
        using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
        return Single<U>::fromTrusted(source_.flatMap(std::move(selector)));
    }
    // F returns a Maybe.
    template <class F>
    auto flatMapMaybe(F selector) const;
    // F returns a Completable.
    template <class F>
    Completable flatMapCompletable(F selector) const;
    // F returns an Observable.
    template <class F>
    auto flatMapObservable(F selector) const {
        return source_.flatMap(std::move(selector));
    }
    // F returns a Single for the error.
    template <class F>
    Single catchError(F handler) const {
        return Single(source_.catchError(
            [handler = std::move(handler)](std::exception_ptr e) { return handler(std::move(e)).asObservable(); }));
    }
    Single catchErrorJustReturn(T element) const { return Single(source_.catchErrorJustReturn(std::move(element))); }
    Single retry() const { return Single(source_.retry()); }
    Single retry(std::size_t maxAttemptCount) const { return Single(source_.retry(maxAttemptCount)); }
    Single do_(SingleDoCallbacks<T> callbacks) const {
        return Single(source_.do_(DoCallbacks<T>{.onNext = std::move(callbacks.onSuccess),
                                                 .onError = std::move(callbacks.onError),
                                                 .onSubscribe = std::move(callbacks.onSubscribe),
                                                 .onDispose = std::move(callbacks.onDispose)}));
    }
    Single delay(TimeInterval dueTime, SchedulerPtr scheduler) const {
        return Single(source_.delay(dueTime, std::move(scheduler)));
    }
    Single delaySubscription(TimeInterval dueTime, SchedulerPtr scheduler) const {
        return Single(source_.delaySubscription(dueTime, std::move(scheduler)));
    }
    Single timeout(TimeInterval dueTime, SchedulerPtr scheduler) const {
        return Single(source_.timeout(dueTime, std::move(scheduler)));
    }
    Single observeOn(SchedulerPtr scheduler) const { return Single(source_.observeOn(std::move(scheduler))); }
    Single subscribeOn(SchedulerPtr scheduler) const { return Single(source_.subscribeOn(std::move(scheduler))); }

private:
    explicit Single(Observable<T> source) : source_(std::move(source)) {}
    Observable<T> source_;
};

namespace detail {

// Waits for the source to complete, then delivers its only element: an error when it had none
// (with `required`) or more than one.
template <class T>
class AsSingleSink final : public ForwardSink<T, T> {
public:
    AsSingleSink(ObserverPtr<T> observer, bool required) : ForwardSink<T, T>(std::move(observer)), required_(required) {}
    void onNext(const T& value) override {
        if (element_) {
            this->forwardError(makeRxError(RxError::Code::moreThanOneElement));
            return;
        }
        element_.emplace(value);
    }
    void onCompleted() override {
        if (element_) {
            this->forwardNext(*element_);
        } else if (required_) {
            this->forwardError(makeRxError(RxError::Code::noElements));
            return;
        }
        this->forwardCompleted();
    }

private:
    bool required_;
    std::optional<T> element_;
};

template <class T>
Observable<T> asSingleElement(const Observable<T>& source, bool required) {
    return Observable<T>::make([source, required](const ObserverPtr<T>& observer) {
        return run(std::make_shared<AsSingleSink<T>>(observer, required), source);
    });
}

}  // namespace detail

template <class T>
Single<T> Observable<T>::asSingle() const {
    return Single<T>::fromTrusted(detail::asSingleElement(*this, true));
}

// All elements as one list, when the source completes.
template <class T>
Single<std::vector<T>> Observable<T>::toArray() const {
    return Single<std::vector<T>>::fromTrusted(reduce(std::vector<T>{}, [](std::vector<T> all, const T& value) {
        all.push_back(value);
        return all;
    }));
}

template <class A, class B, class... Rest>
Single<std::tuple<A, B, Rest...>> zip(Single<A> a, Single<B> b, Single<Rest>... rest) {
    return Single<std::tuple<A, B, Rest...>>::fromTrusted(
        zip(a.asObservable(), b.asObservable(), rest.asObservable()...));
}

}  // namespace rx
