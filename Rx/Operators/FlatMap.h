/*
 * Flattens a stream of streams. flatMap, concatMap and merge use MergeSink, which counts running
 * inner subscriptions and queues inner streams beyond a limit, while flatMapLatest uses
 * SwitchSink, which tags each inner subscription with a growing id and ignores all but the newest.
 * Both sinks take outer events as an observer and inner events through child observers that call
 * childNext, childError and childCompleted with a key or id. A recursive mutex in each sink
 * serializes forwarding, and disposeUpstream cancels the outer and the inner subscriptions.
 */
#pragma once

#include <deque>
#include <mutex>

#include "Rx/Disposables/CompositeDisposable.h"
#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Disposables/SingleAssignmentDisposable.h"
#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Subscribes an inner stream for each element of the outer one and passes on the inner
// elements as they come (at most `maxConcurrent` inner streams at once, the rest waiting in
// order). The first error from anywhere ends it; it completes when the outer stream and every
// inner stream have completed.
template <class T, class U, class F>
class MergeSink final : public Sink<U>, public ObserverBase<T>, public std::enable_shared_from_this<MergeSink<T, U, F>> {
public:
    MergeSink(ObserverPtr<U> observer, const F& selector, std::optional<std::size_t> maxConcurrent)
        : Sink<U>(std::move(observer)), selector_(selector), maxConcurrent_(maxConcurrent) {}

    // The selector runs outside the lock; if it throws, the error goes through onError like an
    // outer failure.
    void onNext(const T& value) override {
        std::optional<Observable<U>> inner;
        try {
            inner.emplace(selector_(value).asObservable());
        } catch (...) {
            onError(std::current_exception());
            return;
        }
        {
            std::lock_guard lock(m_);
            // With the limit reached, the inner stream waits in arrival order until childCompleted
            // subscribes it; e.g. concatMap's limit of 1 holds a second element's stream until the
            // first completes. Without a limit every inner stream is subscribed at once.
            if (maxConcurrent_ && active_ >= *maxConcurrent_) {
                waiting_.push_back(std::move(*inner));
                return;
            }
            ++active_;
        }
        subscribeInner(*inner);
    }
    void onError(std::exception_ptr error) override {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    void onCompleted() override {
        std::lock_guard lock(m_);
        outerDone_ = true;
        // Completion waits for running inner streams; meanwhile only the outer subscription is
        // released, and the last childCompleted forwards the completion.
        if (active_ == 0) {
            this->forwardCompleted();
        } else {
            outer.dispose();
        }
    }

    using Key = CompositeDisposable::Key;
    void childNext(const std::shared_ptr<std::optional<Key>>&, const U& value) {
        std::lock_guard lock(m_);
        this->forwardNext(value);
    }
    void childError(const std::shared_ptr<std::optional<Key>>&, std::exception_ptr error) {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    void childCompleted(const std::shared_ptr<std::optional<Key>>& key) {
        if (*key) group_.remove(**key);
        std::optional<Observable<U>> next;
        {
            std::lock_guard lock(m_);
            // A waiting stream takes over the finished one's slot, so active_ stays the same; only
            // when nothing waits does the count drop and, once the outer stream is done, the last
            // completion ends the result.
            if (!waiting_.empty()) {
                next.emplace(std::move(waiting_.front()));
                waiting_.pop_front();
            } else {
                --active_;
                if (outerDone_ && active_ == 0) this->forwardCompleted();
            }
        }
        if (next) subscribeInner(*next);
    }

    // Merging a known list: every source is subscribed at once.
    void runAll(const std::vector<Observable<U>>& sources) {
        // Each source is counted before it is subscribed, and onCompleted runs only after all of
        // them, so a source that completes synchronously cannot end the merge while later sources
        // are still to come.
        for (const auto& source : sources) {
            {
                std::lock_guard lock(m_);
                ++active_;
            }
            subscribeInner(source);
        }
        onCompleted();
    }

    SubscriptionSlot outer;

private:
    void subscribeInner(const Observable<U>& inner) {
        SingleAssignmentDisposable subscription;
        // An empty key means the group did not take the subscription, and the inner stream is then
        // not subscribed at all.
        auto key = std::make_shared<std::optional<Key>>(group_.insert(subscription));
        if (!*key) return;
        subscription.setDisposable(inner.subscribeSink(makeChild<U>(this->shared_from_this(), key)));
    }
    void disposeUpstream() override {
        outer.dispose();
        group_.dispose();
    }

    F selector_;
    std::optional<std::size_t> maxConcurrent_;
    std::recursive_mutex m_;
    std::size_t active_ = 0;
    bool outerDone_ = false;
    std::deque<Observable<U>> waiting_;
    CompositeDisposable group_;
};

template <class T, class U, class F>
Observable<U> mergeMap(const Observable<T>& source, F selector, std::optional<std::size_t> maxConcurrent) {
    return Observable<U>::make([source, selector = std::move(selector), maxConcurrent](const ObserverPtr<U>& observer) {
        auto sink = std::make_shared<MergeSink<T, U, F>>(observer, selector, maxConcurrent);
        // The sink returned as the Disposable owns the outer subscription through this slot, so
        // disposing it cancels outer and inner streams together.
        sink->outer.set(source.subscribeSink(sink));
        return Disposable(sink);
    });
}

// Subscribes an inner stream for each element and passes on only the newest inner stream's
// elements; a new element cancels the previous inner stream.
template <class T, class U, class F>
class SwitchSink final : public Sink<U>, public ObserverBase<T>, public std::enable_shared_from_this<SwitchSink<T, U, F>> {
public:
    SwitchSink(ObserverPtr<U> observer, const F& selector) : Sink<U>(std::move(observer)), selector_(selector) {}

    void onNext(const T& value) override {
        std::optional<Observable<U>> inner;
        try {
            inner.emplace(selector_(value).asObservable());
        } catch (...) {
            onError(std::current_exception());
            return;
        }
        std::uint64_t id;
        {
            std::lock_guard lock(m_);
            // Each element gets a new id under the lock, so events from older inner streams, whose
            // id no longer matches latest_, are dropped in childNext, childError and
            // childCompleted.
            id = ++latest_;
            hasLatest_ = true;
        }
        SingleAssignmentDisposable subscription;
        inner_.setDisposable(subscription);
        subscription.setDisposable(inner->subscribeSink(makeChild<U>(this->shared_from_this(), id)));
    }
    void onError(std::exception_ptr error) override {
        std::lock_guard lock(m_);
        this->forwardError(std::move(error));
    }
    void onCompleted() override {
        std::lock_guard lock(m_);
        outerDone_ = true;
        // hasLatest_ stays true while the newest inner stream runs, so outer completion waits for
        // it; after two outer elements, only the second inner stream's completion ends the result.
        if (!hasLatest_) this->forwardCompleted();
    }

    void childNext(std::uint64_t id, const U& value) {
        std::lock_guard lock(m_);
        if (id == latest_) this->forwardNext(value);
    }
    void childError(std::uint64_t id, std::exception_ptr error) {
        std::lock_guard lock(m_);
        if (id == latest_) this->forwardError(std::move(error));
    }
    void childCompleted(std::uint64_t id) {
        std::lock_guard lock(m_);
        if (id != latest_) return;
        hasLatest_ = false;
        if (outerDone_) this->forwardCompleted();
    }

    SubscriptionSlot outer;

private:
    void disposeUpstream() override {
        outer.dispose();
        inner_.dispose();
    }

    F selector_;
    std::recursive_mutex m_;
    std::uint64_t latest_ = 0;
    bool hasLatest_ = false;
    bool outerDone_ = false;
    SerialDisposable inner_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
template <class F>
auto Observable<T>::flatMap(F selector) const {
    using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    return detail::mergeMap<T, U>(*this, std::move(selector), std::nullopt);
}

template <class T>
template <class F>
auto Observable<T>::concatMap(F selector) const {
    using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    // A limit of one runs the inner streams one after another in outer order, so their elements
    // never interleave.
    return detail::mergeMap<T, U>(*this, std::move(selector), std::optional<std::size_t>(1));
}

template <class T>
template <class F>
auto Observable<T>::flatMapLatest(F selector) const {
    using U = detail::ElementOf<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    return Observable<U>::make([source = *this, selector = std::move(selector)](const ObserverPtr<U>& observer) {
        auto sink = std::make_shared<detail::SwitchSink<T, U, F>>(observer, selector);
        sink->outer.set(source.subscribeSink(sink));
        return Disposable(sink);
    });
}

// The elements of all sources as they come; ends with the first error, or when all completed.
template <class T>
Observable<T> merge(std::vector<Observable<T>> sources) {
    auto shared = std::make_shared<const std::vector<Observable<T>>>(std::move(sources));
    return Observable<T>::make([shared](const ObserverPtr<T>& observer) {
        // merge reuses MergeSink with the sources as outer elements; runAll subscribes them
        // directly, so this selector is not called there.
        auto identity = [](const Observable<T>& source) { return source; };
        auto sink = std::make_shared<detail::MergeSink<Observable<T>, T, decltype(identity)>>(observer, identity,
                                                                                            std::nullopt);
        sink->runAll(*shared);
        return Disposable(sink);
    });
}

template <class T, class... Rest>
Observable<T> merge(Observable<T> first, Rest... rest) {
    // Each extra argument is converted to Observable<T> before all are merged as one list.
    return merge(std::vector<Observable<T>>{std::move(first), Observable<T>(std::move(rest))...});
}

}  // namespace rx
