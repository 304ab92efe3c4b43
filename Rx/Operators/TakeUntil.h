/*
 * Mirrors the source until a second stream delivers its first element, and then the output
 * completes; an error from either stream ends the output with that error. The sink subscribes to
 * both through child observers whose tag types, Main and Other, pick the overload each callback
 * lands in, and all forwarding happens under one lock.
 */
#pragma once

#include <mutex>

#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class U>
class TakeUntilSink final : public Sink<T>, public std::enable_shared_from_this<TakeUntilSink<T, U>> {
public:
    using Sink<T>::Sink;

    void run(const Observable<T>& source, const Observable<U>& other) {
        auto self = this->shared_from_this();
        // The other stream is subscribed first, so an element it delivers during subscription ends
        // the output before the source can deliver anything.
        other_.set(other.subscribeSink(makeChild<U>(self, Other{})));
        source_.set(source.subscribeSink(makeChild<T>(self, Main{})));
    }

    struct Main {};
    struct Other {};

    void childNext(Main, const T& value) {
        std::lock_guard lock(m_);
        this->forwardNext(value);
    }
    void childError(Main, std::exception_ptr error) {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    void childCompleted(Main) {
        std::lock_guard lock(m_);
        this->forwardCompleted();
    }
    void childNext(Other, const U&) {
        std::lock_guard lock(m_);
        this->forwardCompleted();
    }
    void childError(Other, std::exception_ptr error) {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    // The other stream ending without an element never ends this one.
    void childCompleted(Other) { other_.dispose(); }

private:
    void disposeUpstream() override {
        other_.dispose();
        source_.dispose();
    }

    // Recursive, so a callback re-entered on the same thread while forwarding does not deadlock.
    std::recursive_mutex m_;
    SubscriptionSlot source_;
    SubscriptionSlot other_;
};

}  // namespace rx::detail

namespace rx {

// The source's elements until the other stream delivers one.
template <class T>
template <class U>
Observable<T> Observable<T>::takeUntil(Observable<U> other) const {
    return make([source = *this, other = std::move(other)](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::TakeUntilSink<T, U>>(observer);
        sink->run(source, other);
        return Disposable(sink);
    });
}

}  // namespace rx
