/*
 * Both scan and reduce build a ScanSink per subscription with its own copy of the seed, so each
 * subscriber starts again from the seed.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

// Folds the elements into an accumulator; `emitEach` says whether every step is passed on (scan)
// or only the final value on completion (reduce).
template <class T, class A, class F>
class ScanSink final : public ForwardSink<T, A> {
public:
    ScanSink(ObserverPtr<A> observer, const A& seed, const F& accumulator, bool emitEach)
        : ForwardSink<T, A>(std::move(observer)), accumulated_(seed), accumulator_(accumulator), emitEach_(emitEach) {}
    void onNext(const T& value) override {
        try {
            // The accumulator gets the previous value and the element; e.g. seed 0 with addition
            // over 1, 2, 3 gives 1, 3, 6 for scan and only 6 for reduce.
            accumulated_ = accumulator_(accumulated_, value);
        } catch (...) {
            // On a throwing accumulator the stream ends with that exception, and accumulated_
            // keeps its previous value.
            this->forwardError(std::current_exception());
            return;
        }
        if (emitEach_) this->forwardNext(accumulated_);
    }
    void onCompleted() override {
        // reduce on an empty source passes on the seed itself; an error skips this, so reduce then
        // passes on no value.
        if (!emitEach_) this->forwardNext(accumulated_);
        this->forwardCompleted();
    }

private:
    A accumulated_;
    F accumulator_;
    bool emitEach_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class A, class F>
Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    return Observable<A>::make([source = *this, seed = std::move(seed), accumulator = std::move(accumulator)](
                                   const ObserverPtr<A>& observer) {
        return detail::run(std::make_shared<detail::ScanSink<T, A, F>>(observer, seed, accumulator, true), source);
    });
}

template <class T>
template <class A, class F>
Observable<A> Observable<T>::reduce(A seed, F accumulator) const {
    return Observable<A>::make([source = *this, seed = std::move(seed), accumulator = std::move(accumulator)](
                                   const ObserverPtr<A>& observer) {
        return detail::run(std::make_shared<detail::ScanSink<T, A, F>>(observer, seed, accumulator, false), source);
    });
}

}  // namespace rx
