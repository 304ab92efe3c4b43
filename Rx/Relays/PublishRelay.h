#pragma once

#include "Rx/Subjects/PublishSubject.h"

namespace rx {

// A publish subject that never ends: it only accepts elements. Copies share one relay.
template <class T>
class PublishRelay {
public:
    void accept(const T& value) const { subject_.onNext(value); }
    Observable<T> asObservable() const { return subject_.asObservable(); }
    Signal<T> asSignal() const;

private:
    PublishSubject<T> subject_;
};

}  // namespace rx

namespace rx {

template <class T>
Disposable Observable<T>::bind(const PublishRelay<T>& relay) const {
    return subscribe([relay](const T& value) { relay.accept(value); },
                     [](std::exception_ptr e) { detail::reportBindingError(e); });
}

}  // namespace rx
