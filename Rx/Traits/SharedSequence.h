#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Debounce.h"
#include "Rx/Operators/Delay.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/CompactMap.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Scan.h"
#include "Rx/Operators/Share.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Operators/StartWith.h"
#include "Rx/Operators/Throttle.h"
#include "Rx/Operators/WithLatestFrom.h"
#include "Rx/Operators/Zip.h"

namespace rx {

// The scheduler drivers and signals deliver on: the main scheduler, or the one a test installs.
class SharingScheduler {
public:
    static SchedulerPtr make();

    // While it lives, drivers and signals made meanwhile use `scheduler` (for tests on virtual time).
    class Mock {
    public:
        explicit Mock(SchedulerPtr scheduler);
        ~Mock();
        Mock(const Mock&) = delete;
        Mock& operator=(const Mock&) = delete;

    private:
        SchedulerPtr previous_;
    };
};

// Drivers replay their latest element to new subscribers; signals do not.
struct DriverStrategy {
    static constexpr std::size_t replay = 1;
};
struct SignalStrategy {
    static constexpr std::size_t replay = 0;
};

// A stream that never fails, delivers on the main scheduler and shares one subscription to its
// source among its subscribers. Driver<T> and Signal<T> name its two kinds.
template <class Strategy, class T>
class SharedSequence {
public:
    using Element = T;

    // Wraps a stream that already never fails and delivers on the sharing scheduler.
    static SharedSequence fromTrusted(const Observable<T>& source) {
        return SharedSequence(source.share(Strategy::replay, SubjectLifetimeScope::whileConnected));
    }
    static SharedSequence just(T element) {
        return fromTrusted(Observable<T>::just(std::move(element)).subscribeOn(SharingScheduler::make()));
    }
    static SharedSequence empty() { return fromTrusted(Observable<T>::empty().subscribeOn(SharingScheduler::make())); }
    static SharedSequence never() { return fromTrusted(Observable<T>::never()); }

    Observable<T> asObservable() const { return source_; }

    // Driving: the callbacks run on the main thread.
    Disposable drive(std::function<void(const T&)> onNext = {}, std::function<void()> onCompleted = {},
                     std::function<void()> onDisposed = {}) const {
        return source_.subscribe(std::move(onNext), {}, std::move(onCompleted), std::move(onDisposed));
    }
    Disposable drive(AnyObserver<T> observer) const { return source_.subscribe(std::move(observer)); }
    Disposable drive(const PublishRelay<T>& relay) const { return source_.bind(relay); }
    Disposable drive(const BehaviorRelay<T>& relay) const { return source_.bind(relay); }
    Disposable drive(const Binder<T>& binder) const { return source_.bind(binder); }
    Disposable emit(std::function<void(const T&)> onNext = {}, std::function<void()> onCompleted = {},
                    std::function<void()> onDisposed = {}) const {
        return drive(std::move(onNext), std::move(onCompleted), std::move(onDisposed));
    }
    Disposable emit(const PublishRelay<T>& relay) const { return source_.bind(relay); }
    Disposable emit(const BehaviorRelay<T>& relay) const { return source_.bind(relay); }

    template <class F>
    auto map(F selector) const {
        return wrap(source_.map(std::move(selector)));
    }
    template <class F>
    auto compactMap(F selector) const {
        return wrap(source_.compactMap(std::move(selector)));
    }
    auto unwrap() const requires detail::Optional<T>
    {
        return wrap(source_.unwrap());
    }
    template <class F>
    SharedSequence filter(F predicate) const {
        return wrap(source_.filter(std::move(predicate)));
    }
    // F returns a sequence of the same kind.
    template <class F>
    auto flatMap(F selector) const {
        return wrap(source_.flatMap(std::move(selector)));
    }
    template <class F>
    auto flatMapLatest(F selector) const {
        return wrap(source_.flatMapLatest(std::move(selector)));
    }
    SharedSequence distinctUntilChanged() const requires std::equality_comparable<T>
    {
        return wrap(source_.distinctUntilChanged());
    }
    template <class F>
    SharedSequence distinctUntilChanged(F comparer) const {
        return wrap(source_.distinctUntilChanged(std::move(comparer)));
    }
    template <class... Us>
    SharedSequence startWith(Us&&... elements) const {
        return wrap(source_.startWith(std::forward<Us>(elements)...));
    }
    template <class S, class U>
    SharedSequence<Strategy, U> withLatestFrom(const SharedSequence<S, U>& second) const {
        return wrap(source_.withLatestFrom(second.asObservable()));
    }
    template <class S, class U, class F>
    auto withLatestFrom(const SharedSequence<S, U>& second, F selector) const {
        return wrap(source_.withLatestFrom(second.asObservable(), std::move(selector)));
    }
    SharedSequence skip(std::size_t count) const { return wrap(source_.skip(count)); }
    template <class A, class F>
    SharedSequence<Strategy, A> scan(A seed, F accumulator) const {
        return wrap(source_.scan(std::move(seed), std::move(accumulator)));
    }
    SharedSequence do_(DoCallbacks<T> callbacks) const { return wrap(source_.do_(std::move(callbacks))); }
    SharedSequence debounce(TimeInterval dueTime) const {
        return wrap(source_.debounce(dueTime, SharingScheduler::make()));
    }
    SharedSequence throttle(TimeInterval dueTime, bool latest = true) const {
        return wrap(source_.throttle(dueTime, SharingScheduler::make(), latest));
    }
    SharedSequence delay(TimeInterval dueTime) const { return wrap(source_.delay(dueTime, SharingScheduler::make())); }

private:
    template <class, class> friend class SharedSequence;

    explicit SharedSequence(Observable<T> source) : source_(std::move(source)) {}

    template <class U>
    static SharedSequence<Strategy, U> wrap(const Observable<U>& source) {
        return SharedSequence<Strategy, U>::fromTrusted(source);
    }

    Observable<T> source_;
};

template <class S, class A, class B, class... Rest>
SharedSequence<S, std::tuple<A, B, Rest...>> combineLatest(const SharedSequence<S, A>& a, const SharedSequence<S, B>& b,
                                                           const SharedSequence<S, Rest>&... rest) {
    return SharedSequence<S, std::tuple<A, B, Rest...>>::fromTrusted(
        combineLatest(a.asObservable(), b.asObservable(), rest.asObservable()...));
}

template <class S, class A, class B, class F>
    requires std::invocable<F&, const A&, const B&>
auto combineLatest(const SharedSequence<S, A>& a, const SharedSequence<S, B>& b, F selector) {
    return combineLatest(a, b).map([selector = std::move(selector)](const std::tuple<A, B>& t) {
        return std::apply(selector, t);
    });
}

template <class S, class T>
SharedSequence<S, std::vector<T>> combineLatest(const std::vector<SharedSequence<S, T>>& sources) {
    std::vector<Observable<T>> observables;
    for (const auto& source : sources) observables.push_back(source.asObservable());
    return SharedSequence<S, std::vector<T>>::fromTrusted(combineLatest(std::move(observables)));
}

template <class S, class A, class B, class... Rest>
SharedSequence<S, std::tuple<A, B, Rest...>> zip(const SharedSequence<S, A>& a, const SharedSequence<S, B>& b,
                                                 const SharedSequence<S, Rest>&... rest) {
    return SharedSequence<S, std::tuple<A, B, Rest...>>::fromTrusted(
        zip(a.asObservable(), b.asObservable(), rest.asObservable()...));
}

template <class S, class T, class... Rest>
SharedSequence<S, T> merge(const SharedSequence<S, T>& first, const SharedSequence<S, Rest>&... rest) {
    return SharedSequence<S, T>::fromTrusted(merge(first.asObservable(), rest.asObservable()...));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorJustReturn(T element) const {
    return Driver<T>::fromTrusted(observeOn(SharingScheduler::make()).catchErrorJustReturn(std::move(element)));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorDriveWith(Driver<T> fallback) const {
    return Driver<T>::fromTrusted(observeOn(SharingScheduler::make()).catchError([fallback](std::exception_ptr) {
        return fallback.asObservable();
    }));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorRecover(std::function<Driver<T>(std::exception_ptr)> recover) const {
    return Driver<T>::fromTrusted(observeOn(SharingScheduler::make()).catchError([recover](std::exception_ptr e) {
        return recover(std::move(e)).asObservable();
    }));
}

template <class T>
Signal<T> Observable<T>::asSignalOnErrorJustReturn(T element) const {
    return Signal<T>::fromTrusted(observeOn(SharingScheduler::make()).catchErrorJustReturn(std::move(element)));
}

template <class T>
Signal<T> Observable<T>::asSignalOnErrorSignalWith(Signal<T> fallback) const {
    return Signal<T>::fromTrusted(observeOn(SharingScheduler::make()).catchError([fallback](std::exception_ptr) {
        return fallback.asObservable();
    }));
}

template <class T>
Signal<T> Observable<T>::asSignalOnErrorRecover(std::function<Signal<T>(std::exception_ptr)> recover) const {
    return Signal<T>::fromTrusted(observeOn(SharingScheduler::make()).catchError([recover](std::exception_ptr e) {
        return recover(std::move(e)).asObservable();
    }));
}

}  // namespace rx

#include "Rx/Relays/BehaviorRelay.h"
#include "Rx/Relays/PublishRelay.h"
#include "Rx/Subjects/Variable.h"

namespace rx {

template <class T>
Driver<T> BehaviorRelay<T>::asDriver() const {
    return Driver<T>::fromTrusted(asObservable().observeOn(SharingScheduler::make()));
}

template <class T>
Signal<T> PublishRelay<T>::asSignal() const {
    return Signal<T>::fromTrusted(asObservable().observeOn(SharingScheduler::make()));
}

template <class T>
Driver<T> Variable<T>::asDriver() const {
    return Driver<T>::fromTrusted(asObservable().observeOn(SharingScheduler::make()));
}

}  // namespace rx
