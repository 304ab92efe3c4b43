#pragma once

#include <atomic>
#include <exception>
#include <memory>

#include "Rx/Disposables/SubscriptionSlot.h"
// Part of Observable.h, which includes it.

namespace rx::detail {

// The per-subscription state of an operator. It forwards to its observer until it is disposed,
// and disposes itself (cancelling what it subscribed) after forwarding an error or completion.
template <class O>
class Sink : public DisposableBase {
public:
    explicit Sink(ObserverPtr<O> observer) : observer_(std::move(observer)) {}

    void dispose() override {
        if (!disposed_.exchange(true, std::memory_order_acq_rel)) disposeUpstream();
    }
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

protected:
    void forwardNext(const O& value) {
        if (!isDisposed()) observer_->onNext(value);
    }
    void forwardError(std::exception_ptr error) {
        if (!isDisposed()) observer_->onError(std::move(error));
        dispose();
    }
    void forwardCompleted() {
        if (!isDisposed()) observer_->onCompleted();
        dispose();
    }
    virtual void disposeUpstream() = 0;

    ObserverPtr<O> observer_;

private:
    std::atomic<bool> disposed_{false};
};

// A sink over one upstream stream, passing its end on unchanged.
template <class I, class O>
class ForwardSink : public Sink<O>, public ObserverBase<I> {
public:
    using Sink<O>::Sink;

    void onError(std::exception_ptr error) override { this->forwardError(std::move(error)); }
    void onCompleted() override { this->forwardCompleted(); }

    SubscriptionSlot upstream;

protected:
    void disposeUpstream() override { upstream.dispose(); }
};

// Subscribes the sink to its source and returns the sink as the subscription.
template <class S, class I>
Disposable run(std::shared_ptr<S> sink, const Observable<I>& source) {
    sink->upstream.set(source.subscribeSink(sink));
    return Disposable(std::move(sink));
}

}  // namespace rx::detail
