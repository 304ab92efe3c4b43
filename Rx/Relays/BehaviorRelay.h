#pragma once

#include "Rx/Subjects/BehaviorSubject.h"

namespace rx {

// A behaviour subject that never ends: it holds a current value and accepts new ones. Copies
// share one relay.
template <class T>
class BehaviorRelay {
public:
    explicit BehaviorRelay(T value) : subject_(std::move(value)) {}

    T value() const { return subject_.value(); }
    void accept(const T& value) const { subject_.onNext(value); }
    Observable<T> asObservable() const { return subject_.asObservable(); }
    Driver<T> asDriver() const;

private:
    BehaviorSubject<T> subject_;
};

}  // namespace rx

namespace rx {

template <class T>
Disposable Observable<T>::bind(const BehaviorRelay<T>& relay) const {
    return subscribe([relay](const T& value) { relay.accept(value); },
                     [](std::exception_ptr e) { detail::reportBindingError(e); });
}

}  // namespace rx
