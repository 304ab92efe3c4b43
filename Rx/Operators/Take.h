/*
 * Forwards the first `count` elements of the source, then completes without waiting for the source
 * to end.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T>
class TakeSink final : public ForwardSink<T, T> {
public:
    TakeSink(ObserverPtr<T> observer, std::size_t count) : ForwardSink<T, T>(std::move(observer)), remaining_(count) {}
    void onNext(const T& value) override {
        // Guards against elements that still arrive after the count is used up.
        if (remaining_ == 0) return;
        --remaining_;
        this->forwardNext(value);
        // Ending here cancels the source at once.
        if (remaining_ == 0) this->forwardCompleted();
    }

private:
    std::size_t remaining_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::take(std::size_t count) const {
    // A count of zero never subscribes to the source.
    if (count == 0) return empty();
    return make([source = *this, count](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::TakeSink<T>>(observer, count), source);
    });
}

}  // namespace rx
