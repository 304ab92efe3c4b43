/*
 * Passes on only the elements the predicate accepts; a predicate that throws ends the stream with
 * its exception instead of passing the element.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class F>
class FilterSink final : public ForwardSink<T, T> {
public:
    FilterSink(ObserverPtr<T> observer, const F& predicate)
        : ForwardSink<T, T>(std::move(observer)), predicate_(predicate) {}
    void onNext(const T& value) override {
        bool pass;
        try {
            pass = predicate_(value);
        } catch (...) {
            this->forwardError(std::current_exception());
            return;
        }
        if (pass) this->forwardNext(value);
    }

private:
    F predicate_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class F>
Observable<T> Observable<T>::filter(F predicate) const {
    return make([source = *this, predicate = std::move(predicate)](const ObserverPtr<T>& observer) {
        // Each subscription gets its own sink holding a copy of the predicate, so state kept in
        // the predicate is not shared between subscribers.
        return detail::run(std::make_shared<detail::FilterSink<T, F>>(observer, predicate), source);
    });
}

}  // namespace rx
