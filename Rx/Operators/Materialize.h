/*
 * Reshapes the source's events: materialize turns each element, error and completion into an Event
 * element, and ignoreElements drops every element and keeps only the end.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx::detail {

template <class T>
class MaterializeSink final : public ForwardSink<T, Event<T>> {
public:
    using ForwardSink<T, Event<T>>::ForwardSink;
    void onNext(const T& value) override { this->forwardNext(Event<T>::next(value)); }
    void onError(std::exception_ptr error) override {
        // The error becomes an ordinary element followed by completion, so the result does not
        // fail; e.g. 1, 2, error gives next(1), next(2), error(e), then completion.
        this->forwardNext(Event<T>::error(std::move(error)));
        this->forwardCompleted();
    }
    void onCompleted() override {
        this->forwardNext(Event<T>::completed());
        this->forwardCompleted();
    }
};

template <class T>
class IgnoreElementsSink final : public ForwardSink<T, Never> {
public:
    using ForwardSink<T, Never>::ForwardSink;
    // Elements are dropped; the error or completion is left to ForwardSink, as this sink does not
    // override them.
    void onNext(const T&) override {}
};

}  // namespace rx::detail

namespace rx {

// Every event as an element; the result completes after the source's end.
template <class T>
Observable<Event<T>> Observable<T>::materialize() const {
    return Observable<Event<T>>::make([source = *this](const ObserverPtr<Event<T>>& observer) {
        return detail::run(std::make_shared<detail::MaterializeSink<T>>(observer), source);
    });
}

// Only the source's end.
template <class T>
Observable<Never> Observable<T>::ignoreElements() const {
    return Observable<Never>::make([source = *this](const ObserverPtr<Never>& observer) {
        return detail::run(std::make_shared<detail::IgnoreElementsSink<T>>(observer), source);
    });
}

}  // namespace rx
