#pragma once

// Records what a subscription delivers, for tests of streams in any layer.
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "Rx/Rx.h"

namespace rx::testing {

// Everything one subscription delivered; ends the subscription when destroyed.
template <typename T>
struct Recording {
    std::vector<T> elements;
    std::exception_ptr error;
    bool completed = false;
    rx::Disposable subscription;

    ~Recording() { subscription.dispose(); }
};

template <typename T>
std::shared_ptr<Recording<T>> record(const rx::Observable<T>& source) {
    auto recording = std::make_shared<Recording<T>>();
    Recording<T>* target = recording.get();
    recording->subscription = source.subscribe([target](const T& element) { target->elements.push_back(element); },
                                               [target](std::exception_ptr error) { target->error = error; },
                                               [target] { target->completed = true; });
    return recording;
}

// The error as an E, or nothing when it is another kind of error or none.
template <typename E>
std::optional<E> errorAs(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const E& typed) {
        return typed;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace rx::testing
