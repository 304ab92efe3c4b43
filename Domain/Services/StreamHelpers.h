#pragma once

#include <functional>
#include <utility>

#include "Rx/Rx.h"

namespace domain {

// Replaces every element of `source` by a copy of `value`, taken once now. Errors and the end
// pass through.
template <typename T, typename R>
rx::Observable<R> mapTo(const rx::Observable<T>& source, R value) {
    return source.map([value = std::move(value)](const T&) { return value; });
}

// A completion-only result over `source`: each subscription subscribes to the source once,
// completes when it ends and fails when it fails. `onNext`, when given, sees every element with
// the result's observer and may end the result early.
template <typename T>
rx::Completable convertToCompletable(const rx::Observable<T>& source,
                                     std::function<void(const rx::CompletableObserver&, const T&)> onNext = {}) {
    return rx::Completable::create([source, onNext = std::move(onNext)](rx::CompletableObserver observer) {
        return source.subscribe(
            [observer, onNext](const T& element) {
                if (onNext) onNext(observer, element);
            },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [observer] { observer.onCompleted(); });
    });
}

}  // namespace domain
