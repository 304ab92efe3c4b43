/*
 * Drops the first `count` elements of the source and forwards the rest; each subscription gets its
 * own sink and so its own count.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T>
class SkipSink final : public ForwardSink<T, T> {
public:
    SkipSink(ObserverPtr<T> observer, std::size_t count) : ForwardSink<T, T>(std::move(observer)), remaining_(count) {}
    void onNext(const T& value) override {
        // Counts down to zero; with count 3, elements one to three are dropped and the fourth is
        // the first forwarded.
        if (remaining_ > 0) {
            --remaining_;
            return;
        }
        this->forwardNext(value);
    }

private:
    std::size_t remaining_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::skip(std::size_t count) const {
    return make([source = *this, count](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::SkipSink<T>>(observer, count), source);
    });
}

}  // namespace rx
