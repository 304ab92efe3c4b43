/*
 * Implements the basic factories: create wraps a user subscribe function in a sink that forwards
 * its calls; just, empty, never and error answer inside the subscribe call; from and of emit a
 * list step by step on the current-thread scheduler; deferred builds a fresh source for each
 * subscription.
 */
#pragma once

#include <utility>

// Part of Observable.h, which includes it.

namespace rx::detail {

// The observer handed to `create`: keeps the grammar (nothing after an end) and cancels what
// the subscribe function returned once the subscription ends.
template <class T>
class AnonymousSink final : public Sink<T>, public ObserverBase<T> {
public:
    using Sink<T>::Sink;
    void onNext(const T& value) override { this->forwardNext(value); }
    void onError(std::exception_ptr error) override { this->forwardError(std::move(error)); }
    void onCompleted() override { this->forwardCompleted(); }
    // Holds what the subscribe function returned; disposed along with the sink.
    SubscriptionSlot upstream;

private:
    void disposeUpstream() override { upstream.dispose(); }
};

// Emits a fixed list one element per trampoline step.
template <class T>
class SequenceSink final : public Sink<T>, public std::enable_shared_from_this<SequenceSink<T>> {
public:
    SequenceSink(ObserverPtr<T> observer, std::shared_ptr<const std::vector<T>> elements)
        : Sink<T>(std::move(observer)), elements_(std::move(elements)) {}

    // Delivers one element and schedules the next step, so elements go out one per scheduled step
    // rather than in one loop; disposal between steps stops the list, and reaching its end
    // completes.
    void step() {
        if (this->isDisposed()) return;
        if (index_ == elements_->size()) {
            this->forwardCompleted();
            return;
        }
        this->forwardNext((*elements_)[index_++]);
        CurrentThreadScheduler::schedule([self = this->shared_from_this()] { self->step(); });
    }

private:
    // Nothing upstream; the list is owned through a shared pointer.
    void disposeUpstream() override {}
    std::shared_ptr<const std::vector<T>> elements_;
    std::size_t index_ = 0;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::create(std::function<Disposable(AnyObserver<T>)> subscribe) {
    return make([subscribe = std::move(subscribe)](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::AnonymousSink<T>>(observer);
        // The sink itself is passed in as the observer, so its grammar checks apply to whatever
        // the function calls.
        sink->upstream.set(subscribe(AnyObserver<T>(sink)));
        return Disposable(std::move(sink));
    });
}

template <class T>
Observable<T> Observable<T>::just(T element) {
    return make([element = std::move(element)](const ObserverPtr<T>& observer) {
        // Delivered during the subscribe call, so the returned Disposable has nothing to cancel.
        observer->onNext(element);
        observer->onCompleted();
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::from(std::vector<T> elements) {
    // Shared so every subscription reads the same list without copying it.
    auto shared = std::make_shared<const std::vector<T>>(std::move(elements));
    return make([shared](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::SequenceSink<T>>(observer, shared);
        // Even the first element waits for the scheduler instead of going out inside the subscribe
        // call.
        CurrentThreadScheduler::schedule([sink] { sink->step(); });
        return Disposable(std::move(sink));
    });
}

template <class T>
template <class... Us>
Observable<T> Observable<T>::of(Us&&... elements) {
    std::vector<T> list;
    list.reserve(sizeof...(Us));
    (list.emplace_back(std::forward<Us>(elements)), ...);
    return from(std::move(list));
}

template <class T>
Observable<T> Observable<T>::empty() {
    return make([](const ObserverPtr<T>& observer) {
        observer->onCompleted();
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::never() {
    // Never calls the observer.
    return make([](const ObserverPtr<T>&) { return Disposable(); });
}

template <class T>
Observable<T> Observable<T>::error(std::exception_ptr error) {
    return make([error = std::move(error)](const ObserverPtr<T>& observer) {
        observer->onError(error);
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::deferred(std::function<Observable<T>()> factory) {
    return make([factory = std::move(factory)](const ObserverPtr<T>& observer) {
        std::optional<Observable<T>> source;
        try {
            // The factory runs once per subscription; if it throws, the exception is delivered as
            // the error and nothing is subscribed.
            source.emplace(factory());
        } catch (...) {
            observer->onError(std::current_exception());
            return Disposable();
        }
        return source->subscribeSink(observer);
    });
}

}  // namespace rx
