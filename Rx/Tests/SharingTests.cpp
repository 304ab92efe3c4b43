/*
 * Tests of share: one source subscription serves all overlapping subscribers, an optional replay
 * buffer serves late subscribers, and the source is subscribed again once every subscriber has
 * left or it has ended, unless the scope is forever. observeBetween schedules one subscription and
 * its disposal on the test scheduler. Each test lays out its intervals, runs the scheduler once,
 * and then compares what every observer recorded and when the source was subscribed.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;
using SharingMarbles = MarbleTest;

// Subscribes a recording observer over the interval [from, to).
template <class T>
std::shared_ptr<rx::TestableObserver<T>> observeBetween(rx::TestScheduler& scheduler, const rx::Observable<T>& source,
                                                        rx::TestTime from, rx::TestTime to) {
    auto observer = scheduler.createObserver<T>();
    // The two closures capture by value, so the shared pointer lets the dispose at `to` reach the
    // Disposable stored at `from`; the subscribe must run first for the dispose to end it.
    auto subscription = std::make_shared<rx::Disposable>();
    (void)scheduler.scheduleAt(from, [=] { *subscription = source.subscribe(observer); });
    (void)scheduler.scheduleAt(to, [=] { subscription->dispose(); });
    return observer;
}

TEST_F(SharingMarbles, ShareReplayOneGivesLateSubscribersTheLatestAndResetsWhenEveryoneLeaves) {
    // Cold times count from each subscription, so subscribing at 200 gives 1 at 210 and 2 at 220.
    auto xs = scheduler->createColdObservable<int>({next(10, 1), next(20, 2)});
    auto shared = xs.share(1);
    auto first = observeBetween(*scheduler, shared, 200, 300);
    // Joining at 250, after 2 went out at 220, this observer gets only the replayed 2, at 250.
    auto late = observeBetween(*scheduler, shared, 250, 300);
    // Both earlier observers left at 300, so the source was disposed and the buffer dropped: this
    // run starts fresh at 400, with no replayed 2 at 400.
    auto again = observeBetween(*scheduler, shared, 400, 500);
    scheduler->start();
    EXPECT_EQ(first->events(), (Events<int>{next(210, 1), next(220, 2)}));
    EXPECT_EQ(late->events(), (Events<int>{next(250, 2)}));
    EXPECT_EQ(again->events(), (Events<int>{next(410, 1), next(420, 2)}));
    // Two intervals, not three: the subscriber that joined at 250 reused the running subscription.
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 300}, {400, 500}}));
}

TEST_F(SharingMarbles, ShareWithoutReplayGivesOnlyLaterElementsAndResubscribesAfterTheEnd) {
    auto xs = scheduler->createColdObservable<int>({next(10, 1), next(20, 2), completed<int>(30)});
    auto shared = xs.share();
    auto first = observeBetween(*scheduler, shared, 200, 1000);
    // Without replay, joining at 215 misses the 1 sent at 210.
    auto late = observeBetween(*scheduler, shared, 215, 1000);
    // The source completed at 200+30=230, so a subscriber at 300 starts a new run, giving 310, 320
    // and 330.
    auto afterEnd = observeBetween(*scheduler, shared, 300, 1000);
    scheduler->start();
    EXPECT_EQ(first->events(), (Events<int>{next(210, 1), next(220, 2), completed<int>(230)}));
    EXPECT_EQ(late->events(), (Events<int>{next(220, 2), completed<int>(230)}));
    EXPECT_EQ(afterEnd->events(), (Events<int>{next(310, 1), next(320, 2), completed<int>(330)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 230}, {300, 330}}));
}

TEST_F(SharingMarbles, ShareForeverKeepsTheReplayAcrossDisconnections) {
    auto xs = scheduler->createColdObservable<int>({next(10, 1), completed<int>(20)});
    auto shared = xs.share(1, rx::SubjectLifetimeScope::forever);
    auto first = observeBetween(*scheduler, shared, 200, 1000);
    auto afterEnd = observeBetween(*scheduler, shared, 300, 1000);
    scheduler->start();
    EXPECT_EQ(first->events(), (Events<int>{next(210, 1), completed<int>(220)}));
    // Both events arrive at 300 rather than 310 and 320, so they come from the kept buffer and not
    // from a new run.
    EXPECT_EQ(afterEnd->events(), (Events<int>{next(300, 1), completed<int>(300)}));
}

TEST(SharingTests, SharedStreamSubscribesItsSourceOnceForConcurrentSubscribers) {
    // Counts how often the deferred factory runs, which is once per source subscription.
    int subscriptions = 0;
    rx::PublishSubject<int> subject;
    auto shared = rx::Observable<int>::deferred([&] {
                      ++subscriptions;
                      return subject.asObservable();
                  }).share(1);
    std::vector<int> a, b;
    rx::DisposeBag bag;
    shared.subscribe([&](int v) { a.push_back(v); }).disposed(bag);
    subject.onNext(1);
    // This subscriber joins after 1 was sent; share(1) replays it, so both vectors end as {1, 2}.
    shared.subscribe([&](int v) { b.push_back(v); }).disposed(bag);
    subject.onNext(2);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
}

}  // namespace
