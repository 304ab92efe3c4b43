/*
 * Keeps a sliding buffer of the newest `count` source elements and emits it, oldest first, only
 * when the source completes.
 */
#pragma once

#include <deque>

#include "Rx/Observable.h"

namespace rx::detail {

template <class T>
class TakeLastSink final : public ForwardSink<T, T> {
public:
    TakeLastSink(ObserverPtr<T> observer, std::size_t count) : ForwardSink<T, T>(std::move(observer)), count_(count) {}
    void onNext(const T& value) override {
        // A count of zero buffers nothing, so completion alone is passed on.
        if (count_ == 0) return;
        // Drops the oldest once full; with count 2 and elements 1, 2, 3 the buffer ends as 2, 3.
        if (buffer_.size() == count_) buffer_.pop_front();
        buffer_.push_back(value);
    }
    void onCompleted() override {
        for (const auto& value : buffer_) this->forwardNext(value);
        buffer_.clear();
        this->forwardCompleted();
    }

private:
    std::size_t count_;
    std::deque<T> buffer_;
};

}  // namespace rx::detail

namespace rx {

// The last `count` elements, delivered when the source completes.
template <class T>
Observable<T> Observable<T>::takeLast(std::size_t count) const {
    return make([source = *this, count](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::TakeLastSink<T>>(observer, count), source);
    });
}

}  // namespace rx
