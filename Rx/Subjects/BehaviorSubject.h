#pragma once

#include "Rx/Subjects/SubjectState.h"

namespace rx {

// Holds a current value, gives it at once to each new subscriber and passes on every later
// element. A subscriber arriving after the end gets only the end. Copies share one subject.
template <class T>
class BehaviorSubject : public detail::SubjectHandle<T> {
public:
    explicit BehaviorSubject(T value) : detail::SubjectHandle<T>(1, false) { this->state_->seed(value); }

    // The current value; throws the error the subject ended with.
    T value() const { return this->state_->latest(); }
};

}  // namespace rx
