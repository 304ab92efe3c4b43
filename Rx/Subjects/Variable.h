#pragma once

#include "Rx/Subjects/BehaviorSubject.h"

namespace rx {

// A reactive variable: holds a value, gives it at once to each new subscriber and re-emits every
// assignment, equal values included. Its stream completes when the variable is destroyed.
template <class T>
class Variable {
public:
    explicit Variable(T value) : subject_(std::move(value)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { subject_.onCompleted(); }

    T value() const { return subject_.value(); }
    void setValue(const T& value) { subject_.onNext(value); }

    Observable<T> asObservable() const { return subject_.asObservable(); }
    Driver<T> asDriver() const;

private:
    BehaviorSubject<T> subject_;
};

}  // namespace rx
