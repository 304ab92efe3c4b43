/*
 * Defines the receiving end of a stream: an abstract observer interface, a shared pointer to it,
 * and a copyable handle that forwards the three calls to whatever it holds. A handle built from
 * one function over events wraps that function in an adapter that rebuilds each call as an Event,
 * so one callback sees next, error and completion alike.
 */
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>

#include "Rx/Event.h"

namespace rx {

// What a stream delivers to. Calls are serialised: never two at once, and nothing after an
// error or completion.
template <class T>
class ObserverBase {
public:
    virtual ~ObserverBase() = default;
    virtual void onNext(const T& value) = 0;
    virtual void onError(std::exception_ptr error) = 0;
    virtual void onCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<ObserverBase<T>>;

// A type-erased observer handle (the observer given to `create`, the input side of subjects).
template <class T>
class AnyObserver {
public:
    // Implicit, so a shared observer pointer, or a pointer to any derived observer type, converts
    // wherever a handle is expected.
    AnyObserver(ObserverPtr<T> observer) : observer_(std::move(observer)) {}
    template <class O>
        requires std::derived_from<O, ObserverBase<T>>
    AnyObserver(std::shared_ptr<O> observer) : observer_(std::move(observer)) {}
    explicit AnyObserver(std::function<void(const Event<T>&)> handler);

    void onNext(const T& value) const { observer_->onNext(value); }
    void onError(std::exception_ptr error) const { observer_->onError(std::move(error)); }
    void onCompleted() const { observer_->onCompleted(); }
    // Unpacks an event into the matching call; a next event is taken to carry an element, which is
    // dereferenced without a check.
    void on(const Event<T>& event) const {
        switch (event.kind()) {
            case Event<T>::Kind::next: observer_->onNext(*event.element()); break;
            case Event<T>::Kind::error: observer_->onError(event.error()); break;
            case Event<T>::Kind::completed: observer_->onCompleted(); break;
        }
    }

    // Hands back the held pointer, so the handle can be subscribed directly without another
    // wrapper.
    const ObserverPtr<T>& asObserverPtr() const { return observer_; }

private:
    ObserverPtr<T> observer_;
};

namespace detail {

// Adapter behind the function-based constructor: each call becomes an Event passed to the one
// handler.
template <class T>
class EventHandlerObserver final : public ObserverBase<T> {
public:
    explicit EventHandlerObserver(std::function<void(const Event<T>&)> handler) : handler_(std::move(handler)) {}
    void onNext(const T& value) override { handler_(Event<T>::next(value)); }
    void onError(std::exception_ptr error) override { handler_(Event<T>::error(std::move(error))); }
    void onCompleted() override { handler_(Event<T>::completed()); }

private:
    std::function<void(const Event<T>&)> handler_;
};

}  // namespace detail

template <class T>
AnyObserver<T>::AnyObserver(std::function<void(const Event<T>&)> handler)
    : observer_(std::make_shared<detail::EventHandlerObserver<T>>(std::move(handler))) {}

}  // namespace rx
