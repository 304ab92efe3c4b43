#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Rx/Disposables/Disposable.h"
#include "Rx/Event.h"
#include "Rx/Observer.h"
#include "Rx/Schedulers/CurrentThreadScheduler.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Unit.h"

namespace rx {

template <class T> class Observable;
template <class T> class Single;
template <class T> class Maybe;
class Completable;
template <class Strategy, class T> class SharedSequence;
struct DriverStrategy;
struct SignalStrategy;
template <class T> using Driver = SharedSequence<DriverStrategy, T>;
template <class T> using Signal = SharedSequence<SignalStrategy, T>;
template <class T> class PublishRelay;
template <class T> class BehaviorRelay;
template <class T> class Binder;

namespace detail {

template <class T>
struct Source {
    virtual ~Source() = default;
    virtual Disposable subscribe(const ObserverPtr<T>& observer) const = 0;
};

template <class T, class F>
struct FnSource final : Source<T> {
    explicit FnSource(F f) : fn(std::move(f)) {}
    Disposable subscribe(const ObserverPtr<T>& observer) const override { return fn(observer); }
    F fn;
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> concept Optional = IsOptional<T>::value;

// Anything with asObservable(): observables, one-shot and completion-only results, drivers.
template <class R> concept ObservableConvertible = requires(const R& r) { r.asObservable(); };
template <class R> using ElementOf = typename decltype(std::declval<const R&>().asObservable())::Element;

}  // namespace detail

// When a shared stream lets go of its source and of what it replays.
enum class SubjectLifetimeScope {
    whileConnected,  // when the last subscriber leaves or the source ends; the next one starts afresh
    forever,         // never: later subscribers get the replay (and the end) of the first connection
};

template <class T>
struct DoCallbacks {
    std::function<void(const T&)> onNext = {};
    std::function<void(std::exception_ptr)> onError = {};
    std::function<void()> onCompleted = {};
    std::function<void()> onSubscribe = {};
    std::function<void()> onDispose = {};
};

// A stream of T: zero or more elements, then at most one error or completion. Nothing runs until
// it is subscribed to, and each subscription runs anew unless the stream is shared. Copies are
// cheap and refer to the same stream.
template <class T>
class Observable {
public:
    using Element = T;

    explicit Observable(std::shared_ptr<const detail::Source<T>> source) : source_(std::move(source)) {}

    // A stream from a subscribe function: Disposable(const ObserverPtr<T>&).
    template <class F>
    static Observable make(F subscribe) {
        return Observable(std::make_shared<detail::FnSource<T, F>>(std::move(subscribe)));
    }

    // Creation
    static Observable create(std::function<Disposable(AnyObserver<T>)> subscribe);
    static Observable just(T element);
    template <class... Us>
    static Observable of(Us&&... elements);
    static Observable from(std::vector<T> elements);
    static Observable empty();
    static Observable never();
    static Observable error(std::exception_ptr error);
    static Observable deferred(std::function<Observable()> factory);
    static Observable timer(TimeInterval dueTime, SchedulerPtr scheduler) requires std::integral<T>;
    static Observable timer(TimeInterval dueTime, TimeInterval period, SchedulerPtr scheduler)
        requires std::integral<T>;
    static Observable interval(TimeInterval period, SchedulerPtr scheduler) requires std::integral<T>;

    // Subscribing. The callbacks run on the thread that delivers; onDisposed runs once the
    // subscription ends, by disposal, error or completion.
    Disposable subscribe(std::function<void(const T&)> onNext = {},
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {},
                         std::function<void()> onDisposed = {}) const;
    Disposable subscribe(AnyObserver<T> observer) const;
    // Operator plumbing: subscribes an observer as it is, without an owning handle.
    Disposable subscribeSink(const ObserverPtr<T>& observer) const;

    // Binding: elements go to the target; an error ends the binding and is reported, since
    // bindings are meant for streams that do not fail.
    Disposable bind(std::function<void(const T&)> onNext) const;
    Disposable bind(AnyObserver<T> observer) const;
    Disposable bind(const PublishRelay<T>& relay) const;
    Disposable bind(const BehaviorRelay<T>& relay) const;
    Disposable bind(const Binder<T>& binder) const;

    Observable asObservable() const { return *this; }

    // Transforming and filtering
    template <class F> auto map(F selector) const;
    template <class F> auto compactMap(F selector) const;
    template <class F> Observable filter(F predicate) const;
    template <class F> auto flatMap(F selector) const;
    template <class F> auto flatMapLatest(F selector) const;
    template <class F> auto concatMap(F selector) const;
    Observable concat(Observable second) const;
    template <class U> Observable<U> withLatestFrom(Observable<U> second) const;
    template <class U, class F> auto withLatestFrom(Observable<U> second, F resultSelector) const;
    template <class... Us> Observable startWith(Us&&... elements) const;
    Observable take(std::size_t count) const;
    Observable takeLast(std::size_t count) const;
    template <class U> Observable takeUntil(Observable<U> other) const;
    Observable skip(std::size_t count) const;
    Observable distinctUntilChanged() const requires std::equality_comparable<T>;
    template <class F> Observable distinctUntilChanged(F comparer) const;
    template <class A, class F> Observable<A> scan(A seed, F accumulator) const;
    template <class A, class F> Observable<A> reduce(A seed, F accumulator) const;
    Single<std::vector<T>> toArray() const;
    auto unwrap() const requires detail::Optional<T>;
    auto filterNil() const requires detail::Optional<T>;
    Observable<Event<T>> materialize() const;
    Observable<Never> ignoreElements() const;

    // Errors
    template <class F> Observable catchError(F handler) const;
    Observable catchErrorJustReturn(T element) const;
    Observable retry() const;
    Observable retry(std::size_t maxAttemptCount) const;

    // Side effects
    Observable do_(DoCallbacks<T> callbacks) const;

    // Time and threads
    Observable debounce(TimeInterval dueTime, SchedulerPtr scheduler) const;
    Observable throttle(TimeInterval dueTime, SchedulerPtr scheduler, bool latest = true) const;
    Observable delay(TimeInterval dueTime, SchedulerPtr scheduler) const;
    Observable delaySubscription(TimeInterval dueTime, SchedulerPtr scheduler) const;
    Observable timeout(TimeInterval dueTime, SchedulerPtr scheduler) const;
    Observable timeout(TimeInterval dueTime, Observable other, SchedulerPtr scheduler) const;
    Observable observeOn(SchedulerPtr scheduler) const;
    Observable subscribeOn(SchedulerPtr scheduler) const;

    // Sharing: one subscription to this stream for all subscribers, replaying the last `replay`
    // elements to late subscribers.
    Observable share(std::size_t replay = 0, SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected) const;

    // Traits
    Single<T> asSingle() const;
    Maybe<T> asMaybe() const;
    Completable asCompletable() const;
    Driver<T> asDriverOnErrorJustReturn(T element) const;
    Driver<T> asDriverOnErrorDriveWith(Driver<T> fallback) const;
    Driver<T> asDriverOnErrorRecover(std::function<Driver<T>(std::exception_ptr)> recover) const;
    Signal<T> asSignalOnErrorJustReturn(T element) const;
    Signal<T> asSignalOnErrorSignalWith(Signal<T> fallback) const;
    Signal<T> asSignalOnErrorRecover(std::function<Signal<T>(std::exception_ptr)> recover) const;

private:
    std::shared_ptr<const detail::Source<T>> source_;
};

}  // namespace rx

#include "Rx/Internal/Sink.h"
#include "Rx/Internal/Subscribe.h"
#include "Rx/Operators/Create.h"
