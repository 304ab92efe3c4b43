/*
 * Records for virtual-time tests: a value paired with the tick it happened at, and a
 * subscribe/unsubscribe pair whose open end is the largest time. Helpers build timed next,
 * completed and error events. Stream output is defined for events, records and subscriptions, so
 * that compared lists print readably. Equality on a record exists only when its value type can be
 * compared.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <ostream>

#include "Rx/Event.h"

namespace rx {

// Virtual time, in ticks of the test scheduler.
using TestTime = std::int64_t;

// Something that happened at a virtual time.
template <class V>
struct Recorded {
    TestTime time;
    V value;

    // Only declared when V has ==, so records of other types can still be built and printed.
    friend bool operator==(const Recorded& a, const Recorded& b)
        requires requires(const V& v) { v == v; }
    {
        return a.time == b.time && a.value == b.value;
    }
};

// When a test observable was subscribed and unsubscribed (never: the largest time).
struct Subscription {
    static constexpr TestTime never = std::numeric_limits<TestTime>::max();

    TestTime subscribe;
    // Defaults to never, so Subscription{200} means subscribed at 200 and still open.
    TestTime unsubscribe = never;

    friend bool operator==(const Subscription&, const Subscription&) = default;
};

// Marble helpers: rx::next(210, 1), rx::completed<int>(300), rx::error<int>(300, e).
template <class T>
Recorded<Event<T>> next(TestTime time, T value) {
    return {time, Event<T>::next(std::move(value))};
}

template <class T>
Recorded<Event<T>> completed(TestTime time) {
    return {time, Event<T>::completed()};
}

template <class T>
Recorded<Event<T>> error(TestTime time, std::exception_ptr e) {
    return {time, Event<T>::error(std::move(e))};
}

template <class T>
std::ostream& operator<<(std::ostream& os, const Event<T>& event) {
    switch (event.kind()) {
        case Event<T>::Kind::next:
            // Element types without operator<< print as next(?) instead of failing to compile.
            if constexpr (requires(std::ostream& o, const T& v) { o << v; }) {
                return os << "next(" << *event.element() << ")";
            } else {
                return os << "next(?)";
            }
        case Event<T>::Kind::error: return os << "error";
        case Event<T>::Kind::completed: return os << "completed";
    }
    return os;
}

template <class V>
std::ostream& operator<<(std::ostream& os, const Recorded<V>& recorded) {
    return os << recorded.value << " @ " << recorded.time;
}

inline std::ostream& operator<<(std::ostream& os, const Subscription& s) {
    os << "(" << s.subscribe << ", ";
    // An open subscription prints as (200, never) rather than the largest integer.
    if (s.unsubscribe == Subscription::never) return os << "never)";
    return os << s.unsubscribe << ")";
}

}  // namespace rx
