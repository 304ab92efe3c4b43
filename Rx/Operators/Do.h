#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T>
class DoSink final : public ForwardSink<T, T> {
public:
    DoSink(ObserverPtr<T> observer, const DoCallbacks<T>& callbacks)
        : ForwardSink<T, T>(std::move(observer)), callbacks_(callbacks) {}

    void onNext(const T& value) override {
        if (call(callbacks_.onNext, value)) this->forwardNext(value);
    }
    void onError(std::exception_ptr error) override {
        if (call(callbacks_.onError, error)) this->forwardError(std::move(error));
    }
    void onCompleted() override {
        if (call(callbacks_.onCompleted)) this->forwardCompleted();
    }

private:
    // Runs a callback; one that throws ends the stream with what it threw.
    template <class F, class... Args>
    bool call(const F& callback, const Args&... args) {
        if (!callback) return true;
        try {
            callback(args...);
            return true;
        } catch (...) {
            this->forwardError(std::current_exception());
            return false;
        }
    }
    void disposeUpstream() override {
        this->upstream.dispose();
        if (callbacks_.onDispose) callbacks_.onDispose();
    }

    DoCallbacks<T> callbacks_;
};

}  // namespace rx::detail

namespace rx {

// Side effects on each event, on subscription and on disposal (which also follows the end).
template <class T>
Observable<T> Observable<T>::do_(DoCallbacks<T> callbacks) const {
    return make([source = *this, callbacks = std::move(callbacks)](const ObserverPtr<T>& observer) {
        if (callbacks.onSubscribe) callbacks.onSubscribe();
        return detail::run(std::make_shared<detail::DoSink<T>>(observer, callbacks), source);
    });
}

}  // namespace rx
