/*
 * Tests of time-based operators on a TestScheduler with virtual time: debounce, throttle, delay,
 * delaySubscription, timeout, observeOn and subscribeOn. The subscription intervals show that
 * start subscribes at 200 and disposes at 1000. Hot observables keep their absolute times, while
 * cold ones count from their subscription. Several tests make a second scheduler so that a second
 * run starts again from the same clock.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;
using TimeMarbles = MarbleTest;

TEST_F(TimeMarbles, DebounceWaitsForQuietAndFlushesOnCompletion) {
    auto xs = scheduler->createHotObservable<int>(
        {next(210, 1), next(220, 2), next(260, 3), next(310, 4), completed<int>(320)});
    auto res = scheduler->start([&] { return xs.debounce(30, scheduler); });
    // With a 30 wait, 1 is replaced by 2 at 220, and 2 goes out at 250. 3 goes out at 290. 4 would
    // be due at 340, but the completion at 320 flushes it at once.
    EXPECT_EQ(res->events(), (Events<int>{next(250, 2), next(290, 3), next(320, 4), completed<int>(320)}));
}

TEST_F(TimeMarbles, DebounceDropsThePendingElementOnError) {
    auto failure = testError();
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, failure)});
    auto res = scheduler->start([&] { return xs.debounce(30, scheduler); });
    // The 1 due at 240 is dropped, and only the error goes out.
    EXPECT_EQ(res->events(), (Events<int>{error<int>(220, failure)}));
}

TEST_F(TimeMarbles, DebounceOnFractionalSecondsUsesTheResolution) {
    // With 0.001 as the resolution, a debounce of 0.3 is 300 ticks: 1 is replaced by 2 at 400,
    // which goes out at 700.
    auto fine = std::make_shared<rx::TestScheduler>(0, 0.001);
    auto xs = fine->createHotObservable<int>({next(210, 1), next(400, 2)});
    auto res = fine->start([&] { return xs.debounce(0.3, fine); });
    EXPECT_EQ(res->events(), (Events<int>{next(700, 2)}));
}

TEST_F(TimeMarbles, ThrottlePassesTheFirstAndTheLatestPerWindow) {
    auto xs = scheduler->createHotObservable<int>(
        {next(210, 1), next(220, 2), next(230, 3), next(300, 4), completed<int>(400)});
    auto latest = scheduler->start([&] { return xs.throttle(50, scheduler); });
    // 1 passes at 210 and opens a window to 260, where the latest held element, 3, is sent. That
    // send opens a window to 310, so 4, arriving at 300, waits until 310.
    EXPECT_EQ(latest->events(), (Events<int>{next(210, 1), next(260, 3), next(310, 4), completed<int>(400)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(210, 1), next(220, 2), next(270, 3), completed<int>(400)});
    auto firstOnly = other->start([&] { return ys.throttle(50, other, false); });
    // With false only the first element of a window passes: 2 at 220 falls in the window 210 to
    // 260 and is dropped, while 3 at 270 comes after it and passes at once.
    EXPECT_EQ(firstOnly->events(), (Events<int>{next(210, 1), next(270, 3), completed<int>(400)}));
}

TEST_F(TimeMarbles, ThrottleDelaysCompletionUntilTheHeldElementIsSent) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(230)});
    auto res = scheduler->start([&] { return xs.throttle(50, scheduler); });
    // The completion at 230 waits until the held 2 is sent at 260.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(260, 2), completed<int>(260)}));
}

TEST_F(TimeMarbles, DelayShiftsElementsAndCompletionButNotErrors) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(230)});
    auto res = scheduler->start([&] { return xs.delay(100, scheduler); });
    EXPECT_EQ(res->events(), (Events<int>{next(310, 1), next(320, 2), completed<int>(330)}));

    auto failure = testError();
    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(210, 1), error<int>(220, failure)});
    auto failed = other->start([&] { return ys.delay(100, other); });
    // The error is not delayed, and the 1 due at 310 never goes out.
    EXPECT_EQ(failed->events(), (Events<int>{error<int>(220, failure)}));
}

TEST_F(TimeMarbles, DelaySubscriptionSubscribesLate) {
    auto xs = scheduler->createColdObservable<int>({next(10, 1), completed<int>(20)});
    auto res = scheduler->start([&] { return xs.delaySubscription(50, scheduler); });
    // Subscribing at 200+50=250 moves the cold times to 260 and 270.
    EXPECT_EQ(res->events(), (Events<int>{next(260, 1), completed<int>(270)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{250, 270}}));
}

TEST_F(TimeMarbles, TimeoutFailsWhenAnElementIsLateAndCancelsTheSource) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(240, 2), next(300, 3)});
    // With 40 allowed between elements, 2 at 240 arrives in time, but the next is due by 280. 3 at
    // 300 is late, so an error goes out at 280 and the source is disposed then.
    auto res = scheduler->start([&] { return xs.timeout(40, scheduler); });
    ASSERT_EQ(res->events().size(), 3u);
    EXPECT_EQ(res->events()[1], next(240, 2));
    EXPECT_EQ(res->events()[2].time, 280);
    EXPECT_TRUE(rx::isRxError(res->events()[2].value.error(), rx::RxError::Code::timeout));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 280}}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(300, 1)});
    auto fallback = other->createColdObservable<int>({next(5, 9), completed<int>(10)});
    // No element arrives by 200+50=250, so the cold fallback is subscribed at 250, giving 255 and
    // 260.
    auto switched = other->start([&] { return ys.timeout(50, fallback, other); });
    EXPECT_EQ(switched->events(), (Events<int>{next(255, 9), completed<int>(260)}));
}

TEST_F(TimeMarbles, ObserveOnDeliversEachEventInItsOwnStep) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(230)});
    auto res = scheduler->start([&] { return xs.observeOn(scheduler); });
    // Each event is rescheduled on the test scheduler and lands one tick later.
    EXPECT_EQ(res->events(), (Events<int>{next(211, 1), next(221, 2), completed<int>(231)}));
}

TEST_F(TimeMarbles, SubscribeOnSubscribesAndDisposesOnTheScheduler) {
    auto xs = scheduler->createColdObservable<int>({next(10, 1)});
    auto res = scheduler->start([&] { return xs.subscribeOn(scheduler); });
    EXPECT_EQ(res->events(), (Events<int>{next(211, 1)}));
    // Both the subscription and the disposal run one tick late, so the cold element falls at
    // 201+10=211.
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{201, 1001}}));
}

}  // namespace
