#pragma once

#include "Rx/Subjects/SubjectState.h"

namespace rx {

// Replays the last `bufferSize` elements (or all of them) to each new subscriber, also after the
// end, which follows the replay. Copies share one subject.
template <class T>
class ReplaySubject : public detail::SubjectHandle<T> {
public:
    static ReplaySubject create(std::size_t bufferSize) { return ReplaySubject(bufferSize); }
    static ReplaySubject createUnbounded() { return ReplaySubject(std::nullopt); }

private:
    explicit ReplaySubject(std::optional<std::size_t> bufferSize) : detail::SubjectHandle<T>(bufferSize, true) {}
};

}  // namespace rx
