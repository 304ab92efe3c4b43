#pragma once

#include <array>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"
#include "Rx/Operators/Map.h"

namespace rx::detail {

// Which sources have delivered and which have ended, shared by combineLatest and zip: the
// result ends when every source has ended, or when a source delivers an element that can never
// be matched because every other source has ended.
class ArityState {
public:
    explicit ArityState(std::size_t arity) : isDone_(arity, false) {}
    bool allOthersDone(std::size_t index) const {
        for (std::size_t i = 0; i < isDone_.size(); ++i) {
            if (i != index && !isDone_[i]) return false;
        }
        return true;
    }
    // Marks the source done; true when all are.
    bool markDone(std::size_t index) {
        if (!isDone_[index]) {
            isDone_[index] = true;
            ++done_;
        }
        return done_ == isDone_.size();
    }

private:
    std::vector<bool> isDone_;
    std::size_t done_ = 0;
};

// What combineLatest and zip share: the sources' subscriptions, which have ended, and one lock
// that serialises their events. Tags are source indices (compile-time or run-time).
template <class Derived, class Result>
class CombiningSink : public Sink<Result>, public std::enable_shared_from_this<Derived> {
public:
    CombiningSink(ObserverPtr<Result> observer, std::size_t arity)
        : Sink<Result>(std::move(observer)), state_(arity), subscriptions_(arity) {}

    template <class... Ts, std::size_t... Is>
    void run(const std::tuple<Observable<Ts>...>& sources, std::index_sequence<Is...>) {
        auto self = std::static_pointer_cast<Derived>(this->shared_from_this());
        ((subscriptions_[Is].set(std::get<Is>(sources).subscribeSink(
             makeChild<Ts>(self, std::integral_constant<std::size_t, Is>{})))),
         ...);
    }
    template <class T>
    void run(const std::vector<Observable<T>>& sources) {
        auto self = std::static_pointer_cast<Derived>(this->shared_from_this());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            subscriptions_[i].set(sources[i].subscribeSink(makeChild<T>(self, i)));
        }
    }

    template <class Tag>
    void childError(Tag, std::exception_ptr error) {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    template <class Tag>
    void childCompleted(Tag index) {
        std::lock_guard lock(m_);
        if (state_.markDone(index)) this->forwardCompleted();
    }

protected:
    void disposeUpstream() override {
        for (auto& s : subscriptions_) s.dispose();
    }

    std::recursive_mutex m_;
    ArityState state_;
    std::vector<SubscriptionSlot> subscriptions_;
};

// Builds the operator over a fixed set of sources.
template <template <class...> class S, class... Ts>
Observable<std::tuple<Ts...>> combineTuple(std::tuple<Observable<Ts>...> sources) {
    using Result = std::tuple<Ts...>;
    return Observable<Result>::make([sources = std::move(sources)](const ObserverPtr<Result>& observer) {
        auto sink = std::make_shared<S<Ts...>>(observer);
        sink->run(sources, std::index_sequence_for<Ts...>{});
        return Disposable(sink);
    });
}

// Builds the operator over a list of sources.
template <template <class> class S, class T>
Observable<std::vector<T>> combineList(std::vector<Observable<T>> sources) {
    auto shared = std::make_shared<const std::vector<Observable<T>>>(std::move(sources));
    return Observable<std::vector<T>>::make([shared](const ObserverPtr<std::vector<T>>& observer) {
        auto sink = std::make_shared<S<T>>(observer, shared->size());
        sink->start(*shared);
        return Disposable(sink);
    });
}

template <class... Ts>
class CombineLatestSink final
    : public CombiningSink<CombineLatestSink<Ts...>, std::tuple<Ts...>> {
public:
    using Result = std::tuple<Ts...>;
    explicit CombineLatestSink(ObserverPtr<Result> observer)
        : CombineLatestSink::CombiningSink(std::move(observer), sizeof...(Ts)) {}

    template <std::size_t I, class V>
    void childNext(std::integral_constant<std::size_t, I>, const V& value) {
        std::lock_guard lock(this->m_);
        if (!std::get<I>(values_)) ++numberOfValues_;
        std::get<I>(values_) = value;
        if (numberOfValues_ == sizeof...(Ts)) {
            this->forwardNext(std::apply([](const auto&... v) { return Result(*v...); }, values_));
        } else if (this->state_.allOthersDone(I)) {
            this->forwardCompleted();
        }
    }

private:
    std::tuple<std::optional<Ts>...> values_;
    std::size_t numberOfValues_ = 0;
};

template <class T>
class CombineLatestCollectionSink final
    : public CombiningSink<CombineLatestCollectionSink<T>, std::vector<T>> {
public:
    CombineLatestCollectionSink(ObserverPtr<std::vector<T>> observer, std::size_t count)
        : CombineLatestCollectionSink::CombiningSink(std::move(observer), count),
          values_(count) {}

    void start(const std::vector<Observable<T>>& sources) {
        if (sources.empty()) {
            this->forwardNext({});
            this->forwardCompleted();
            return;
        }
        this->run(sources);
    }

    void childNext(std::size_t index, const T& value) {
        std::lock_guard lock(this->m_);
        if (!values_[index]) ++numberOfValues_;
        values_[index] = value;
        if (numberOfValues_ == values_.size()) {
            std::vector<T> result;
            result.reserve(values_.size());
            for (const auto& v : values_) result.push_back(*v);
            this->forwardNext(result);
        } else if (this->state_.allOthersDone(index)) {
            this->forwardCompleted();
        }
    }

private:
    std::vector<std::optional<T>> values_;
    std::size_t numberOfValues_ = 0;
};

// Maps each tuple through a selector taking its elements.
template <class... Ts, class F>
auto applyToTuple(const Observable<std::tuple<Ts...>>& source, F selector) {
    return source.map([selector = std::move(selector)](const std::tuple<Ts...>& t) { return std::apply(selector, t); });
}

}  // namespace rx::detail

namespace rx {

// Once every source has delivered, each new element of any source yields the latest element
// of each, as a tuple.
template <class A, class B, class... Rest>
Observable<std::tuple<A, B, Rest...>> combineLatest(Observable<A> a, Observable<B> b, Observable<Rest>... rest) {
    return detail::combineTuple<detail::CombineLatestSink>(
        std::make_tuple(std::move(a), std::move(b), std::move(rest)...));
}

// The same with a selector over the latest elements.
template <class A, class B, class F>
    requires std::invocable<F&, const A&, const B&>
auto combineLatest(Observable<A> a, Observable<B> b, F selector) {
    return detail::applyToTuple(combineLatest(std::move(a), std::move(b)), std::move(selector));
}

template <class A, class B, class C, class F>
    requires std::invocable<F&, const A&, const B&, const C&>
auto combineLatest(Observable<A> a, Observable<B> b, Observable<C> c, F selector) {
    return detail::applyToTuple(combineLatest(std::move(a), std::move(b), std::move(c)), std::move(selector));
}

template <class A, class B, class C, class D, class F>
    requires std::invocable<F&, const A&, const B&, const C&, const D&>
auto combineLatest(Observable<A> a, Observable<B> b, Observable<C> c, Observable<D> d, F selector) {
    return detail::applyToTuple(combineLatest(std::move(a), std::move(b), std::move(c), std::move(d)), std::move(selector));
}

// Over a list: the latest element of each source, in list order. An empty list delivers one
// empty list and completes.
template <class T>
Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources) {
    return detail::combineList<detail::CombineLatestCollectionSink>(std::move(sources));
}

}  // namespace rx
