/*
 * Turns subscribe calls into owned subscriptions: an observer object is made per subscription,
 * subscribed to the source, and returned behind a handle. LambdaObserver runs user callbacks and
 * ObserverSubscription forwards to an AnyObserver; both drop events once they have ended, and both
 * dispose their upstream slot when they end. subscribeOwned stores the source's returned
 * subscription in the observer's slot, so if the source already ended the observer during
 * subscribe, that subscription is cancelled as it arrives.
 */
#pragma once

// Part of Observable.h, which includes it.

namespace rx::detail {

// Reports an error that reached a subscription without an error handler.
void reportUnhandledError(const std::exception_ptr& error);
// Reports an error that reached a binding.
void reportBindingError(const std::exception_ptr& error);

// Any callback may be empty; stopped_ gates delivery while disposed_ makes teardown run once.
template <class T>
class LambdaObserver final : public ObserverBase<T>, public DisposableBase {
public:
    LambdaObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                   std::function<void()> onCompleted, std::function<void()> onDisposed)
        : onNext_(std::move(onNext)),
          onError_(std::move(onError)),
          onCompleted_(std::move(onCompleted)),
          onDisposed_(std::move(onDisposed)) {}

    void onNext(const T& value) override {
        if (!stopped_.load(std::memory_order_acquire) && onNext_) onNext_(value);
    }
    void onError(std::exception_ptr error) override {
        // exchange lets exactly one stop event through; a later error or completion is dropped.
        if (stopped_.exchange(true)) return;
        if (onError_) {
            onError_(error);
        } else {
            // Without an error handler, the error is reported instead of silently dropped.
            reportUnhandledError(error);
        }
        // Ending after the callback also runs onDisposed, so for an error or completion it comes
        // after onError or onCompleted.
        dispose();
    }
    void onCompleted() override {
        if (stopped_.exchange(true)) return;
        if (onCompleted_) onCompleted_();
        dispose();
    }
    void dispose() override {
        if (disposed_.exchange(true)) return;
        // Set before the upstream is cancelled, so an element arriving during teardown is dropped.
        stopped_.store(true, std::memory_order_release);
        upstream.dispose();
        // Runs once, after the upstream is cancelled, whether the end came from dispose, an error
        // or a completion.
        if (onDisposed_) onDisposed_();
    }
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

    SubscriptionSlot upstream;

private:
    std::function<void(const T&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
    std::function<void()> onDisposed_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> disposed_{false};
};

// Passes events to an observer until disposed; an error or completion ends the subscription.
template <class T>
class ObserverSubscription final : public ObserverBase<T>, public DisposableBase {
public:
    explicit ObserverSubscription(ObserverPtr<T> observer) : observer_(std::move(observer)) {}
    void onNext(const T& value) override {
        if (!isDisposed()) observer_->onNext(value);
    }
    void onError(std::exception_ptr error) override {
        if (isDisposed()) return;
        observer_->onError(std::move(error));
        // The observer hears the end before the upstream is cancelled.
        dispose();
    }
    void onCompleted() override {
        if (isDisposed()) return;
        observer_->onCompleted();
        dispose();
    }
    void dispose() override {
        if (!disposed_.exchange(true)) upstream.dispose();
    }
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

    SubscriptionSlot upstream;

private:
    ObserverPtr<T> observer_;
    std::atomic<bool> disposed_{false};
};

template <class T, class O>
Disposable subscribeOwned(const Observable<T>& source, std::shared_ptr<O> observer) {
    // The observer subscribes itself as the sink and keeps the returned upstream in its own slot.
    observer->upstream.set(source.subscribeSink(observer));
    // The handle lets go of the observer once disposed, freeing its callbacks.
    return Disposable(std::make_shared<SlotDisposable>(Disposable(std::move(observer))));
}

}  // namespace rx::detail

namespace rx {

template <class T>
Disposable Observable<T>::subscribeSink(const ObserverPtr<T>& observer) const {
    // Subscribes directly when CurrentThreadScheduler reports no schedule is required; otherwise
    // the subscription runs inside CurrentThreadScheduler::run, which returns its Disposable.
    if (!CurrentThreadScheduler::isScheduleRequired()) return source_->subscribe(observer);
    return CurrentThreadScheduler::run([&] { return source_->subscribe(observer); });
}

template <class T>
Disposable Observable<T>::subscribe(std::function<void(const T&)> onNext,
                                    std::function<void(std::exception_ptr)> onError,
                                    std::function<void()> onCompleted, std::function<void()> onDisposed) const {
    return detail::subscribeOwned(*this, std::make_shared<detail::LambdaObserver<T>>(
                                             std::move(onNext), std::move(onError), std::move(onCompleted),
                                             std::move(onDisposed)));
}

template <class T>
Disposable Observable<T>::subscribe(AnyObserver<T> observer) const {
    return detail::subscribeOwned(*this,
                                  std::make_shared<detail::ObserverSubscription<T>>(observer.asObserverPtr()));
}

template <class T>
Disposable Observable<T>::bind(std::function<void(const T&)> onNext) const {
    // The error handler only reports; the error still ends the subscription like any error.
    return subscribe(std::move(onNext), [](std::exception_ptr e) { detail::reportBindingError(e); });
}

template <class T>
Disposable Observable<T>::bind(AnyObserver<T> observer) const {
    // The observer receives the error itself, as with subscribe.
    return subscribe(std::move(observer));
}

}  // namespace rx
