#pragma once

#include <mutex>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Resubscribes after an error, up to a number of attempts in all (none: without limit).
template <class T>
class RetrySink final : public Sink<T>, public std::enable_shared_from_this<RetrySink<T>> {
public:
    RetrySink(ObserverPtr<T> observer, Observable<T> source, std::optional<std::size_t> maxAttempts)
        : Sink<T>(std::move(observer)), source_(std::move(source)), maxAttempts_(maxAttempts) {}

    void start() {
        std::lock_guard lock(m_);
        // A source that fails during its own subscription is resubscribed by the loop below,
        // not by recursion, so that many synchronous failures do not grow the stack.
        do {
            retryRequested_ = false;
            ++attempts_;
            subscribing_ = true;
            current_.setDisposable(source_.subscribeSink(makeChild<T>(this->shared_from_this(), attempts_)));
            subscribing_ = false;
        } while (retryRequested_ && !this->isDisposed());
    }

    void childNext(std::size_t, const T& value) { this->forwardNext(value); }
    void childCompleted(std::size_t) { this->forwardCompleted(); }
    void childError(std::size_t attempt, std::exception_ptr error) {
        std::lock_guard lock(m_);
        if (attempt != attempts_ || this->isDisposed()) return;
        if (maxAttempts_ && attempts_ >= *maxAttempts_) {
            this->forwardError(std::move(error));
            return;
        }
        if (subscribing_) {
            retryRequested_ = true;
        } else {
            start();
        }
    }

private:
    void disposeUpstream() override { current_.dispose(); }

    Observable<T> source_;
    std::optional<std::size_t> maxAttempts_;
    std::recursive_mutex m_;
    std::size_t attempts_ = 0;
    bool subscribing_ = false;
    bool retryRequested_ = false;
    SerialDisposable current_;
};

template <class T>
Observable<T> retryWith(const Observable<T>& source, std::optional<std::size_t> maxAttempts) {
    return Observable<T>::make([source, maxAttempts](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::RetrySink<T>>(observer, source, maxAttempts);
        sink->start();
        return Disposable(sink);
    });
}

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::retry() const {
    return detail::retryWith(*this, std::nullopt);
}

// Subscribes up to `maxAttemptCount` times in all, passing on the last error; zero attempts
// subscribe nothing and complete.
template <class T>
Observable<T> Observable<T>::retry(std::size_t maxAttemptCount) const {
    if (maxAttemptCount == 0) return empty();
    return detail::retryWith(*this, std::optional<std::size_t>(maxAttemptCount));
}

}  // namespace rx
