#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Rx/Observable.h"
#include "Rx/Schedulers/CancellableAction.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Testing/Recorded.h"

namespace rx {

class TestScheduler;

// Records every event with the virtual time it arrived at.
template <class T>
class TestableObserver final : public ObserverBase<T> {
public:
    explicit TestableObserver(const TestScheduler* scheduler) : scheduler_(scheduler) {}

    void onNext(const T& value) override;
    void onError(std::exception_ptr error) override;
    void onCompleted() override;

    const std::vector<Recorded<Event<T>>>& events() const { return events_; }

private:
    const TestScheduler* scheduler_;
    std::vector<Recorded<Event<T>>> events_;
};

// An observable that plays recorded events and records its subscriptions.
template <class T>
class TestableObservable : public Observable<T> {
public:
    struct State;

    TestableObservable(Observable<T> observable, std::shared_ptr<State> state)
        : Observable<T>(std::move(observable)), state_(std::move(state)) {}

    const std::vector<Subscription>& subscriptions() const { return state_->subscriptions; }
    const std::vector<Recorded<Event<T>>>& recordedEvents() const { return state_->events; }

private:
    std::shared_ptr<State> state_;
};

// Virtual time for tests: work runs in time order when the test starts or advances the
// scheduler, so that every timing rule can be tested without waiting. One tick is `resolution`
// seconds. With `simulateProcessingDelay`, work scheduled for now or the past runs one tick later.
// Single-threaded: drive it from the test's thread only.
class TestScheduler final : public Scheduler {
public:
    static constexpr TestTime defaultCreated = 100;
    static constexpr TestTime defaultSubscribed = 200;
    static constexpr TestTime defaultDisposed = 1000;

    explicit TestScheduler(TestTime initialClock = 0, double resolution = 1.0, bool simulateProcessingDelay = true);

    TimeInterval now() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleRelative(TimeInterval dueTime, std::function<void()> action) override;
    Disposable scheduleAt(TestTime time, std::function<void()> action);

    TestTime clock() const { return clock_; }
    // Runs all work in time order until none is left or stop() is called.
    void start();
    void stop() { running_ = false; }
    // Runs the work due up to `time` and sets the clock to it.
    void advanceTo(TestTime time);

    template <class T>
    std::shared_ptr<TestableObserver<T>> createObserver() const {
        return std::make_shared<TestableObserver<T>>(this);
    }

    // Plays the events at their absolute times to whoever is subscribed then.
    template <class T>
    TestableObservable<T> createHotObservable(std::vector<Recorded<Event<T>>> events);
    // Plays the events to each subscriber, at times relative to its subscription.
    template <class T>
    TestableObservable<T> createColdObservable(std::vector<Recorded<Event<T>>> events);

    // Creates the stream at `created`, subscribes a recording observer at `subscribed`,
    // disposes it at `disposed`, runs everything and returns the observer.
    template <class F>
    auto start(TestTime created, TestTime subscribed, TestTime disposed, F create);
    template <class F>
    auto start(TestTime disposed, F create) {
        return start(defaultCreated, defaultSubscribed, disposed, std::move(create));
    }
    template <class F>
    auto start(F create) {
        return start(defaultCreated, defaultSubscribed, defaultDisposed, std::move(create));
    }

    // Virtual ticks for a time interval.
    TestTime ticks(TimeInterval interval) const;

private:
    Disposable scheduleAbsolute(TestTime time, std::function<void()> action);

    TestTime clock_;
    double resolution_;
    bool simulateProcessingDelay_;
    bool running_ = false;
    std::uint64_t nextId_ = 0;
    std::map<std::pair<TestTime, std::uint64_t>, std::shared_ptr<detail::CancellableAction>> queue_;
};

template <class T>
void TestableObserver<T>::onNext(const T& value) {
    events_.push_back({scheduler_->clock(), Event<T>::next(value)});
}

template <class T>
void TestableObserver<T>::onError(std::exception_ptr error) {
    events_.push_back({scheduler_->clock(), Event<T>::error(std::move(error))});
}

template <class T>
void TestableObserver<T>::onCompleted() {
    events_.push_back({scheduler_->clock(), Event<T>::completed()});
}

template <class T>
struct TestableObservable<T>::State {
    std::vector<Recorded<Event<T>>> events;
    std::vector<Subscription> subscriptions;
    std::vector<std::pair<std::size_t, ObserverPtr<T>>> observers;
};

namespace detail {

template <class T>
void deliver(ObserverBase<T>& observer, const Event<T>& event) {
    switch (event.kind()) {
        case Event<T>::Kind::next: observer.onNext(*event.element()); break;
        case Event<T>::Kind::error: observer.onError(event.error()); break;
        case Event<T>::Kind::completed: observer.onCompleted(); break;
    }
}

}  // namespace detail

template <class T>
TestableObservable<T> TestScheduler::createHotObservable(std::vector<Recorded<Event<T>>> events) {
    using State = typename TestableObservable<T>::State;
    auto state = std::make_shared<State>();
    state->events = events;
    for (const auto& recorded : events) {
        (void)scheduleAbsolute(recorded.time, [weak = std::weak_ptr<State>(state), event = recorded.value] {
            auto state = weak.lock();
            if (!state) return;
            auto observers = state->observers;
            for (const auto& entry : observers) detail::deliver(*entry.second, event);
        });
    }
    auto observable = Observable<T>::make([this, state](const ObserverPtr<T>& observer) {
        std::weak_ptr<State> weak = state;
        std::size_t index = state->subscriptions.size();
        state->subscriptions.push_back(Subscription{clock_});
        state->observers.emplace_back(index, observer);
        return Disposable::create([this, weak, index] {
            auto state = weak.lock();
            if (!state) return;
            state->subscriptions[index].unsubscribe = clock_;
            std::erase_if(state->observers, [index](const auto& entry) { return entry.first == index; });
        });
    });
    return TestableObservable<T>(std::move(observable), std::move(state));
}

template <class T>
TestableObservable<T> TestScheduler::createColdObservable(std::vector<Recorded<Event<T>>> events) {
    using State = typename TestableObservable<T>::State;
    auto state = std::make_shared<State>();
    state->events = events;
    auto observable = Observable<T>::make([this, state](const ObserverPtr<T>& observer) {
        std::weak_ptr<State> weak = state;
        std::size_t index = state->subscriptions.size();
        state->subscriptions.push_back(Subscription{clock_});
        std::vector<Disposable> scheduled;
        for (const auto& recorded : state->events) {
            scheduled.push_back(scheduleAbsolute(clock_ + recorded.time, [observer, event = recorded.value] {
                detail::deliver(*observer, event);
            }));
        }
        return Disposable::create([this, weak, index, scheduled] {
            for (const auto& d : scheduled) d.dispose();
            if (auto state = weak.lock()) state->subscriptions[index].unsubscribe = clock_;
        });
    });
    return TestableObservable<T>(std::move(observable), std::move(state));
}

template <class F>
auto TestScheduler::start(TestTime created, TestTime subscribed, TestTime disposed, F create) {
    using Source = decltype(create().asObservable());
    using T = typename Source::Element;
    auto observer = createObserver<T>();
    std::optional<Source> source;
    Disposable subscription;
    (void)scheduleAbsolute(created, [&] { source.emplace(create().asObservable()); });
    (void)scheduleAbsolute(subscribed, [&] { subscription = source->subscribe(observer); });
    (void)scheduleAbsolute(disposed, [&] { subscription.dispose(); });
    start();
    return observer;
}

}  // namespace rx
