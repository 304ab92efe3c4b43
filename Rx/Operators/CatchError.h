/*
 * Replaces a failed stream with a fallback: the sink forwards elements as they come, and on an
 * error asks the handler for a new stream and subscribes to it in place of the source.
 */
#pragma once

#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class F>
class CatchSink final : public ForwardSink<T, T>, public std::enable_shared_from_this<CatchSink<T, F>> {
public:
    CatchSink(ObserverPtr<T> observer, const F& handler) : ForwardSink<T, T>(std::move(observer)), handler_(handler) {}

    void onNext(const T& value) override { this->forwardNext(value); }
    // The handler runs first; if it throws, that exception goes downstream instead and nothing is
    // subscribed. Otherwise the failed source is disposed and the fallback is subscribed with this
    // sink as its parent, so its events arrive through the child methods.
    void onError(std::exception_ptr error) override {
        std::optional<Observable<T>> fallback;
        try {
            fallback.emplace(handler_(error));
        } catch (...) {
            this->forwardError(std::current_exception());
            return;
        }
        this->upstream.dispose();
        fallback_.set(fallback->subscribeSink(makeChild<T>(this->shared_from_this(), 0)));
    }

    void childNext(int, const T& value) { this->forwardNext(value); }
    // Errors from the fallback are forwarded as they are; the handler is not asked again.
    void childError(int, std::exception_ptr error) { this->forwardError(std::move(error)); }
    void childCompleted(int) { this->forwardCompleted(); }

private:
    // Covers both phases, since either slot may hold the live subscription.
    void disposeUpstream() override {
        this->upstream.dispose();
        fallback_.dispose();
    }
    F handler_;
    SubscriptionSlot fallback_;
};

}  // namespace rx::detail

namespace rx {

// On an error, goes on with the stream the handler returns for it.
template <class T>
template <class F>
Observable<T> Observable<T>::catchError(F handler) const {
    return make([source = *this, handler = std::move(handler)](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::CatchSink<T, F>>(observer, handler), source);
    });
}

template <class T>
Observable<T> Observable<T>::catchErrorJustReturn(T element) const {
    // For example, a source giving 1 then failing yields 1, then `element`, then completion.
    return catchError([element = std::move(element)](std::exception_ptr) { return Observable<T>::just(element); });
}

}  // namespace rx
