/*
 * Checks that subscriptions release what they hold. Each chain's closures hold a Tracked counter;
 * once the subscription is disposed, every copy must be gone and the source subject must have no
 * observers left. The other tests check that take(1) unsubscribes at its first element and that
 * completion frees the chain before the handle is disposed.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;

// Each case builds a chain whose closures hold a Tracked value, subscribes, and disposes; the
// chain must let go of every copy.
TEST(OwnershipTests, DisposingFreesEverythingTheChainHeld) {
    using Build = std::function<rx::Observable<int>(const rx::Observable<int>&, std::shared_ptr<Tracked>)>;
    // Each builder captures the shared Tracked pointer in an operator's closure. The last case
    // captures nothing, so it covers the subscriber's own callback only.
    std::vector<std::pair<std::string, Build>> cases{
        {"map", [](const auto& s, auto t) { return s.map([t](int v) { return v; }); }},
        {"filter", [](const auto& s, auto t) { return s.filter([t](int) { return true; }); }},
        {"flatMap", [](const auto& s, auto t) { return s.flatMap([t](int v) { return rx::Observable<int>::just(v); }); }},
        {"flatMapLatest",
         [](const auto& s, auto t) { return s.flatMapLatest([t](int) { return rx::Observable<int>::never(); }); }},
        {"catchError",
         [](const auto& s, auto t) { return s.catchError([t](std::exception_ptr) { return rx::Observable<int>::empty(); }); }},
        {"do", [](const auto& s, auto t) { return s.do_({.onNext = [t](int) {}}); }},
        {"share", [](const auto& s, auto t) { return s.map([t](int v) { return v; }).share(1); }},
        {"combineLatest",
         [](const auto& s, auto t) { return rx::combineLatest(s, s, [t](int a, int b) { return a + b; }); }},
        {"withLatestFrom", [](const auto& s, auto t) { return s.withLatestFrom(s, [t](int a, int) { return a; }); }},
        {"subscribe callback", [](const auto& s, auto) { return s; }},
    };
    for (const auto& [name, build] : cases) {
        int alive = 0;
        rx::PublishSubject<int> subject;
        {
            auto tracked = std::make_shared<Tracked>(&alive);
            auto chain = build(subject.asObservable(), tracked);
            // The subscriber's callback holds a copy too, so every case also checks that the
            // subscribe callback is released.
            auto subscription = chain.subscribe([tracked](int) {});
            // Dropping the local pointer leaves only the copies held by the chain and the
            // subscription to be counted.
            tracked.reset();
            // An element pushed through first makes operators build their per-element state, such
            // as inner subscriptions, before release is checked.
            subject.onNext(1);
            EXPECT_GT(alive, 0) << name;
            // Replacing the chain drops the copy held by the Observable value itself, so only the
            // subscription can keep Tracked alive.
            chain = rx::Observable<int>::never();
            subscription.dispose();
            EXPECT_EQ(alive, 0) << name;
            EXPECT_FALSE(subject.hasObservers()) << name;
        }
    }
}

TEST(OwnershipTests, TakeOneCancelsTheSourceAtTheFirstElement) {
    rx::PublishSubject<int> subject;
    std::vector<int> got;
    auto subscription = subject.asObservable().take(1).subscribe([&](int v) { got.push_back(v); });
    subject.onNext(1);
    // take(1) unsubscribes from the subject on the first element, so the later 2 has no observer.
    EXPECT_FALSE(subject.hasObservers());
    subject.onNext(2);
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST(OwnershipTests, CompletionFreesTheChainBeforeTheHandleIsDisposed) {
    int alive = 0;
    rx::PublishSubject<int> subject;
    auto tracked = std::make_shared<Tracked>(&alive);
    auto subscription = subject.asObservable().map([tracked](int v) { return v; }).subscribe();
    tracked.reset();
    // Only the map closure still holds Tracked. Completion at the next step releases it without
    // the handle ever being disposed.
    EXPECT_EQ(alive, 1);
    subject.onCompleted();
    EXPECT_EQ(alive, 0);
}

}  // namespace
