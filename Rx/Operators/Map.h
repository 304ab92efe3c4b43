/*
 * Transforms each element with the selector, whose decayed return type becomes the result's
 * element type; a selector that throws ends the stream with its exception.
 */
#pragma once

#include <type_traits>

#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class R, class F>
class MapSink final : public ForwardSink<T, R> {
public:
    MapSink(ObserverPtr<R> observer, const F& selector) : ForwardSink<T, R>(std::move(observer)), selector_(selector) {}
    void onNext(const T& value) override {
        // The optional lets R lack a default constructor, and forwardNext stays outside the try so
        // a downstream exception is not reported as a selector error.
        std::optional<R> result;
        try {
            result.emplace(selector_(value));
        } catch (...) {
            this->forwardError(std::current_exception());
            return;
        }
        this->forwardNext(*result);
    }

private:
    F selector_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class F>
auto Observable<T>::map(F selector) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<R>::make([source = *this, selector = std::move(selector)](const ObserverPtr<R>& observer) {
        return detail::run(std::make_shared<detail::MapSink<T, R, F>>(observer, selector), source);
    });
}

}  // namespace rx
