/*
 * Tests of element-wise and accumulating operators on hot observables, checking the events that
 * are emitted and when the source subscription ends. start subscribes at 200, so hot elements sent
 * before then are never seen. Operators that end early, such as take or a throwing selector, must
 * dispose the source at that moment. Operators that need the whole stream, such as takeLast and
 * reduce, emit at the source's completion.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;
using TransformMarbles = MarbleTest;

TEST_F(TransformMarbles, MapAndFilterPassTheEndOnAndCancelTheSourceThen) {
    auto xs = scheduler->createHotObservable<int>(
        {next(150, 1), next(210, 2), next(220, 3), next(230, 4), completed<int>(300)});
    auto res = scheduler->start([&] {
        // filter keeps 2 and 4, and map turns them into "20" and "40".
        return xs.filter([](int v) { return v % 2 == 0; }).map([](int v) { return std::to_string(v * 10); });
    });
    EXPECT_EQ(res->events(), (Events<std::string>{next(210, std::string("20")), next(230, std::string("40")),
                                                   completed<std::string>(300)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 300}}));
}

TEST_F(TransformMarbles, AThrowingSelectorEndsTheStreamWithWhatItThrew) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), next(230, 3)});
    auto failure = testError();
    auto res = scheduler->start([&] {
        return xs.map([failure](int v) {
            // Throwing at 2 ends the stream with that same exception at 220. The source is
            // disposed at 220, so 3 is never mapped.
            if (v == 2) std::rethrow_exception(failure);
            return v;
        });
    });
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), error<int>(220, failure)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}}));
}

TEST_F(TransformMarbles, CompactMapAndUnwrapDropAbsentValues) {
    auto xs = scheduler->createHotObservable<std::optional<int>>(
        {next(210, std::optional<int>(1)), next(220, std::optional<int>()), next(230, std::optional<int>(3))});
    // The empty optional at 220 is dropped, and the values inside the others are passed on.
    auto res = scheduler->start([&] { return xs.unwrap(); });
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(230, 3)}));

    auto ys = scheduler->createHotObservable<int>({next(1010, 1), next(1020, 2)});
    // A second run on the same scheduler, with times chosen so that ys's elements at 1010 and 1020
    // fall inside it.
    auto halves = scheduler->start(1000, 1000, 2000, [&] {
        // Odd values map to nullopt and are dropped, so only 2/2=1 is emitted, at 1020.
        return ys.compactMap([](int v) { return v % 2 == 0 ? std::optional<int>(v / 2) : std::nullopt; });
    });
    EXPECT_EQ(halves->events(), (Events<int>{next(1020, 1)}));
}

TEST_F(TransformMarbles, TakeCompletesAtTheLastElementAndCancelsTheSource) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), next(230, 3), completed<int>(300)});
    auto res = scheduler->start([&] { return xs.take(2); });
    // The completion comes with the second element at 220, not at the source's 300.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(220, 2), completed<int>(220)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}}));

    int subscribed = 0;
    auto none = rx::Observable<int>::deferred([&] {
                    ++subscribed;
                    return rx::Observable<int>::just(1);
                }).take(0);
    auto d = none.subscribe();
    EXPECT_EQ(subscribed, 0);
}

TEST_F(TransformMarbles, SkipTakeLastAndStartWith) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), next(230, 3), completed<int>(300)});
    // startWith sends 8 and 9 at the subscription time 200, before the elements left by skip(1).
    auto skipped = scheduler->start([&] { return xs.skip(1).startWith(8, 9); });
    EXPECT_EQ(skipped->events(), (Events<int>{next(200, 8), next(200, 9), next(220, 2), next(230, 3), completed<int>(300)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(210, 1), next(220, 2), next(230, 3), completed<int>(300)});
    auto last = other->start([&] { return ys.takeLast(2); });
    // takeLast must wait for the completion at 300 to know which elements are last; it then sends
    // 2 and 3 at once.
    EXPECT_EQ(last->events(), (Events<int>{next(300, 2), next(300, 3), completed<int>(300)}));
}

TEST_F(TransformMarbles, DistinctUntilChangedDropsConsecutiveRepeatsOnly) {
    auto xs = scheduler->createHotObservable<int>(
        {next(210, 1), next(220, 1), next(230, 2), next(240, 1), next(250, 11), completed<int>(300)});
    auto plain = scheduler->start([&] { return xs.distinctUntilChanged(); });
    // Only neighbours are compared: the second 1 is dropped, but the 1 after 2 passes again.
    EXPECT_EQ(plain->events(), (Events<int>{next(210, 1), next(230, 2), next(240, 1), next(250, 11), completed<int>(300)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(210, 1), next(220, 11), next(230, 2), completed<int>(300)});
    // The comparer treats 11 as equal to 1 because both end in 1, so 11 is dropped.
    auto byLastDigit = other->start([&] { return ys.distinctUntilChanged([](int a, int b) { return a % 10 == b % 10; }); });
    EXPECT_EQ(byLastDigit->events(), (Events<int>{next(210, 1), next(230, 2), completed<int>(300)}));
}

TEST_F(TransformMarbles, ScanEmitsEachStepAndReduceOnlyTheResult) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), next(230, 3), completed<int>(300)});
    // Starting from 10, each step is emitted: 10+1=11, 11+2=13, 13+3=16.
    auto scanned = scheduler->start([&] { return xs.scan(10, [](int acc, int v) { return acc + v; }); });
    EXPECT_EQ(scanned->events(), (Events<int>{next(210, 11), next(220, 13), next(230, 16), completed<int>(300)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto ys = other->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(300)});
    // reduce emits only the final 0+1+2=3, at the completion.
    auto reduced = other->start([&] { return ys.reduce(0, [](int acc, int v) { return acc + v; }); });
    EXPECT_EQ(reduced->events(), (Events<int>{next(300, 3), completed<int>(300)}));
}

TEST_F(TransformMarbles, MaterializeTurnsTheEndIntoAnElement) {
    auto failure = testError();
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, failure)});
    auto res = scheduler->start([&] { return xs.materialize(); });
    // The error becomes an element, and the stream then completes at the same time, 220.
    EXPECT_EQ(res->events(), (Events<rx::Event<int>>{next(210, rx::Event<int>::next(1)),
                                                      next(220, rx::Event<int>::error(failure)),
                                                      completed<rx::Event<int>>(220)}));
}

TEST_F(TransformMarbles, IgnoreElementsPassesOnlyTheEnd) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), completed<int>(250)});
    auto res = scheduler->start([&] { return xs.ignoreElements(); });
    // The output element type is rx::Never, so only the completion is recorded.
    EXPECT_EQ(res->events(), (Events<rx::Never>{completed<rx::Never>(250)}));
}

}  // namespace
