/*
 * Chains sources end to end: a sink holds the shared list and an index, subscribes one source at a
 * time through a serial slot, and moves to the next whenever the current one completes. Elements
 * and errors of the current source are forwarded as they arrive, and completion is sent only after
 * the last source.
 */
#pragma once

#include <vector>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Subscribes the sources one after another, each when the previous completes.
template <class T>
class ConcatSink final : public Sink<T>, public std::enable_shared_from_this<ConcatSink<T>> {
public:
    ConcatSink(ObserverPtr<T> observer, std::shared_ptr<const std::vector<Observable<T>>> sources)
        : Sink<T>(std::move(observer)), sources_(std::move(sources)) {}

    // Sources that complete during their own subscription are followed by a loop, not recursion.
    void moveNext() {
        std::unique_lock lock(m_);
        // A completion during the subscribe call below re-enters here; it only flags more work,
        // which the outer loop picks up. With three `empty()` sources, each subscribe completes at
        // once and this one loop subscribes all three, then completes.
        if (running_) {
            pending_ = true;
            return;
        }
        running_ = true;
        do {
            pending_ = false;
            if (this->isDisposed()) break;
            // Past the last source; an empty list completes at once.
            if (index_ == sources_->size()) {
                lock.unlock();
                this->forwardCompleted();
                lock.lock();
                break;
            }
            const auto& source = (*sources_)[index_++];
            // The lock is dropped around subscribing and forwarding because both may call back
            // into this sink.
            lock.unlock();
            current_.setDisposable(source.subscribeSink(makeChild<T>(this->shared_from_this(), 0)));
            lock.lock();
        } while (pending_);
        running_ = false;
    }

    void childNext(int, const T& value) { this->forwardNext(value); }
    void childError(int, std::exception_ptr error) { this->forwardError(std::move(error)); }
    void childCompleted(int) { moveNext(); }

private:
    void disposeUpstream() override { current_.dispose(); }

    std::shared_ptr<const std::vector<Observable<T>>> sources_;
    std::size_t index_ = 0;
    std::mutex m_;
    bool running_ = false;
    bool pending_ = false;
    SerialDisposable current_;
};

}  // namespace rx::detail

namespace rx {

// The elements of each source in turn; the next is subscribed when the previous completes.
template <class T>
Observable<T> concat(std::vector<Observable<T>> sources) {
    auto shared = std::make_shared<const std::vector<Observable<T>>>(std::move(sources));
    return Observable<T>::make([shared](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::ConcatSink<T>>(observer, shared);
        sink->moveNext();
        return Disposable(sink);
    });
}

template <class T>
Observable<T> Observable<T>::concat(Observable<T> second) const {
    return rx::concat(std::vector<Observable<T>>{*this, std::move(second)});
}

}  // namespace rx
