/*
 * Drops each element that the comparer finds equal to the last element passed on, so a run of
 * equal values reaches the observer once; the overload without a comparer compares with ==.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class F>
class DistinctUntilChangedSink final : public ForwardSink<T, T> {
public:
    DistinctUntilChangedSink(ObserverPtr<T> observer, const F& comparer)
        : ForwardSink<T, T>(std::move(observer)), comparer_(comparer) {}
    void onNext(const T& value) override {
        // The first element has nothing to compare with and is passed on as it is; e.g. 1, 1, 2,
        // 2, 1 gives 1, 2, 1.
        if (last_) {
            bool same;
            try {
                same = comparer_(*last_, value);
            } catch (...) {
                // A throwing comparer ends the stream with its exception, and the element is
                // neither stored nor passed on.
                this->forwardError(std::current_exception());
                return;
            }
            if (same) return;
            *last_ = value;
        } else {
            last_.emplace(value);
        }
        this->forwardNext(value);
    }

private:
    F comparer_;
    std::optional<T> last_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class F>
Observable<T> Observable<T>::distinctUntilChanged(F comparer) const {
    return make([source = *this, comparer = std::move(comparer)](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::DistinctUntilChangedSink<T, F>>(observer, comparer), source);
    });
}

template <class T>
Observable<T> Observable<T>::distinctUntilChanged() const requires std::equality_comparable<T>
{
    return distinctUntilChanged([](const T& a, const T& b) { return a == b; });
}

}  // namespace rx
