/*
 * Combines each element of a first stream with the most recent element of a second through a
 * selector; the second only updates the stored value and never drives output on its own. Both
 * streams reach the sink through child observers tagged First and Second, and every callback takes
 * one lock. The output ends when the first stream completes or either stream fails; the second
 * completing just ends its subscription and keeps its last value in use.
 */
#pragma once

#include <mutex>

#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Pairs each element of the first source with the latest element of the second; elements that
// arrive before the second has delivered anything are dropped.
template <class T, class U, class R, class F>
class WithLatestFromSink final : public Sink<R>,
                                 public std::enable_shared_from_this<WithLatestFromSink<T, U, R, F>> {
public:
    WithLatestFromSink(ObserverPtr<R> observer, const F& selector) : Sink<R>(std::move(observer)), selector_(selector) {}

    void run(const Observable<T>& first, const Observable<U>& second) {
        auto self = this->shared_from_this();
        // The second stream is subscribed first, so values it delivers during subscription are
        // already stored when the first one starts.
        second_.set(second.subscribeSink(makeChild<U>(self, Second{})));
        first_.set(first.subscribeSink(makeChild<T>(self, First{})));
    }

    struct First {};
    struct Second {};

    void childNext(First, const T& value) {
        std::lock_guard lock(m_);
        if (!latest_) return;
        // The result is built inside the try and forwarded after it, so only a selector exception
        // becomes an error, not one thrown downstream by forwardNext.
        std::optional<R> result;
        try {
            result.emplace(selector_(value, *latest_));
        } catch (...) {
            this->forwardError(std::current_exception());
            return;
        }
        this->forwardNext(*result);
    }
    void childNext(Second, const U& value) {
        std::lock_guard lock(m_);
        latest_ = value;
    }
    template <class Tag>
    void childError(Tag, std::exception_ptr error) {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    void childCompleted(First) {
        std::lock_guard lock(m_);
        this->forwardCompleted();
    }
    void childCompleted(Second) { second_.dispose(); }

private:
    void disposeUpstream() override {
        first_.dispose();
        second_.dispose();
    }

    F selector_;
    std::recursive_mutex m_;
    std::optional<U> latest_;
    SubscriptionSlot first_;
    SubscriptionSlot second_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class U, class F>
auto Observable<T>::withLatestFrom(Observable<U> second, F resultSelector) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    return Observable<R>::make(
        [first = *this, second = std::move(second), selector = std::move(resultSelector)](const ObserverPtr<R>& observer) {
            auto sink = std::make_shared<detail::WithLatestFromSink<T, U, R, F>>(observer, selector);
            sink->run(first, second);
            return Disposable(sink);
        });
}

template <class T>
template <class U>
Observable<U> Observable<T>::withLatestFrom(Observable<U> second) const {
    // Without a selector the output is just the latest value of the second stream.
    return withLatestFrom(std::move(second), [](const T&, const U& latest) { return latest; });
}

}  // namespace rx
