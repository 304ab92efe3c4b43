/*
 * Maps and filters in one pass: the selector returns an std::optional, present values go
 * downstream and empty ones are dropped, and an exception from the selector becomes the stream's
 * error.
 */
#pragma once

#include <type_traits>

#include "Rx/Observable.h"

namespace rx::detail {

template <class T, class R, class F>
class CompactMapSink final : public ForwardSink<T, R> {
public:
    CompactMapSink(ObserverPtr<R> observer, const F& selector)
        : ForwardSink<T, R>(std::move(observer)), selector_(selector) {}
    void onNext(const T& value) override {
        std::optional<R> result;
        try {
            result = selector_(value);
        } catch (...) {
            this->forwardError(std::current_exception());
            return;
        }
        if (result) this->forwardNext(*result);
    }

private:
    F selector_;
};

}  // namespace rx::detail

namespace rx {

// Maps each element to an optional value and passes on the present ones.
template <class T>
template <class F>
auto Observable<T>::compactMap(F selector) const {
    using Opt = std::decay_t<std::invoke_result_t<F&, const T&>>;
    // The result's element type is the optional's value type, so the selector must return some
    // std::optional.
    static_assert(detail::Optional<Opt>, "compactMap's selector returns an std::optional");
    using R = typename Opt::value_type;
    return Observable<R>::make([source = *this, selector = std::move(selector)](const ObserverPtr<R>& observer) {
        return detail::run(std::make_shared<detail::CompactMapSink<T, R, F>>(observer, selector), source);
    });
}

template <class T>
auto Observable<T>::unwrap() const requires detail::Optional<T>
{
    // Identity selector: a stream of optionals becomes a stream of their present values; for
    // example 1, empty, 3 gives 1, 3.
    return compactMap([](const T& value) { return value; });
}

template <class T>
auto Observable<T>::filterNil() const requires detail::Optional<T>
{
    // Same as unwrap.
    return unwrap();
}

}  // namespace rx
