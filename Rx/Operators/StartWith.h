#pragma once

#include <vector>

#include "Rx/Observable.h"

namespace rx {

// Emits the given elements, in order, before the source's.
template <class T>
template <class... Us>
Observable<T> Observable<T>::startWith(Us&&... elements) const {
    std::vector<T> first;
    first.reserve(sizeof...(Us));
    (first.emplace_back(std::forward<Us>(elements)), ...);
    return make([source = *this, first = std::move(first)](const ObserverPtr<T>& observer) {
        for (const auto& element : first) observer->onNext(element);
        return source.subscribeSink(observer);
    });
}

}  // namespace rx
