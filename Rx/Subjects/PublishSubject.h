#pragma once

#include "Rx/Subjects/SubjectState.h"

namespace rx {

// Passes each element to the current subscribers; a subscriber arriving after the end gets only
// the end. Copies share one subject.
template <class T>
class PublishSubject : public detail::SubjectHandle<T> {
public:
    PublishSubject() : detail::SubjectHandle<T>(0, false) {}
};

}  // namespace rx
