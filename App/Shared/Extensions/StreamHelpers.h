#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/Map.h"
#include "Rx/Traits/SharedSequence.h"

#include <functional>
#include <type_traits>

namespace app {

// Each value negated; the end, and a failure of the plain stream, pass through.
inline rx::Observable<bool> negated(const rx::Observable<bool>& source)
{
    return source.map([](bool value) { return !value; });
}
inline rx::Driver<bool> negated(const rx::Driver<bool>& source)
{
    return source.map([](bool value) { return !value; });
}

// One of the caller's own stream steps inserted into a chain.
template <class Source, class Transform>
    requires requires(const Source& source) { source.asObservable(); }
auto apply(const Source& source, Transform&& transform)
{
    return std::invoke(std::forward<Transform>(transform), source.asObservable());
}

}  // namespace app
