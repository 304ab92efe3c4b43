/*
 * Pairs sources element by element, holding each source's elements in a queue until every queue
 * has one. The tuple sink knows its sources at compile time and indexes its queues with a
 * constant; the list sink keeps a vector of queues indexed at run time. Both rely on CombiningSink
 * for subscribing, the lock and the per-source completion state they consult when an element
 * cannot be paired yet.
 */
#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"
#include "Rx/Operators/CombineLatest.h"

namespace rx::detail {

template <class... Ts>
class ZipSink final : public CombiningSink<ZipSink<Ts...>, std::tuple<Ts...>> {
public:
    using Result = std::tuple<Ts...>;
    explicit ZipSink(ObserverPtr<Result> observer) : ZipSink::CombiningSink(std::move(observer), sizeof...(Ts)) {}

    template <std::size_t I, class V>
    void childNext(std::integral_constant<std::size_t, I>, const V& value) {
        std::lock_guard lock(this->m_);
        std::get<I>(queues_).push_back(value);
        // Pairs only when every queue has an element; with a1, a2 queued for the first source and
        // b1 arriving, the output is (a1, b1) and a2 waits.
        if (std::apply([](const auto&... q) { return (!q.empty() && ...); }, queues_)) {
            Result result = std::apply([](auto&... q) { return Result(q.front()...); }, queues_);
            // All fronts pop together, keeping the k-th elements of every source aligned.
            std::apply([](auto&... q) { (q.pop_front(), ...); }, queues_);
            this->forwardNext(result);
        } else if (this->state_.allOthersDone(I)) {
            this->forwardCompleted();
        }
    }

private:
    std::tuple<std::deque<Ts>...> queues_;
};

template <class T>
class ZipCollectionSink final
    : public CombiningSink<ZipCollectionSink<T>, std::vector<T>> {
public:
    ZipCollectionSink(ObserverPtr<std::vector<T>> observer, std::size_t count)
        : ZipCollectionSink::CombiningSink(std::move(observer), count),
          queues_(count) {}

    void start(const std::vector<Observable<T>>& sources) {
        // run is never called for an empty list, so nothing is subscribed.
        if (sources.empty()) {
            this->forwardCompleted();
            return;
        }
        this->run(sources);
    }

    void childNext(std::size_t index, const T& value) {
        std::lock_guard lock(this->m_);
        queues_[index].push_back(value);
        // The first empty queue found stops pairing; the completion check uses the index of the
        // source that just delivered.
        for (const auto& q : queues_) {
            if (q.empty()) {
                if (this->state_.allOthersDone(index)) this->forwardCompleted();
                return;
            }
        }
        std::vector<T> result;
        result.reserve(queues_.size());
        for (auto& q : queues_) {
            // Elements are moved out of the queues, unlike the tuple form, which copies the fronts
            // and then pops.
            result.push_back(std::move(q.front()));
            q.pop_front();
        }
        this->forwardNext(result);
    }

private:
    std::vector<std::deque<T>> queues_;
};

}  // namespace rx::detail

namespace rx {

// The k-th result is built from the k-th element of every source. It ends when every source has
// ended, or when an element arrives that can never be paired because all other sources ended.
template <class A, class B, class... Rest>
Observable<std::tuple<A, B, Rest...>> zip(Observable<A> a, Observable<B> b, Observable<Rest>... rest) {
    return detail::combineTuple<detail::ZipSink>(std::make_tuple(std::move(a), std::move(b), std::move(rest)...));
}

// Selector forms cover two to four sources; each zips to a tuple first and hands it to
// applyToTuple with the selector.
template <class A, class B, class F>
    requires std::invocable<F&, const A&, const B&>
auto zip(Observable<A> a, Observable<B> b, F selector) {
    return detail::applyToTuple(zip(std::move(a), std::move(b)), std::move(selector));
}

template <class A, class B, class C, class F>
    requires std::invocable<F&, const A&, const B&, const C&>
auto zip(Observable<A> a, Observable<B> b, Observable<C> c, F selector) {
    return detail::applyToTuple(zip(std::move(a), std::move(b), std::move(c)), std::move(selector));
}

template <class A, class B, class C, class D, class F>
    requires std::invocable<F&, const A&, const B&, const C&, const D&>
auto zip(Observable<A> a, Observable<B> b, Observable<C> c, Observable<D> d, F selector) {
    return detail::applyToTuple(zip(std::move(a), std::move(b), std::move(c), std::move(d)), std::move(selector));
}

// Over a list: an empty list completes at once.
template <class T>
Observable<std::vector<T>> zip(std::vector<Observable<T>> sources) {
    return detail::combineList<detail::ZipCollectionSink>(std::move(sources));
}

}  // namespace rx
