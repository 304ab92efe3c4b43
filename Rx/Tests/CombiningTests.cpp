/*
 * Marble tests for the operators that join streams: flatMap, flatMapLatest, concatMap, merge,
 * concat, combineLatest, zip, withLatestFrom and takeUntil. Each test records events and
 * subscription spans on a virtual-time test scheduler. start() subscribes at time 200, so cold
 * inputs count their times from their own subscription, while hot inputs emit at absolute times.
 * The expected events are traced from these rules and check when each operator emits, completes,
 * fails and cancels its inputs.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;
using CombiningMarbles = MarbleTest;
using Pair = std::tuple<int, int>;

TEST_F(CombiningMarbles, FlatMapMergesInnerStreamsAndCompletesAfterAllOfThem) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(230)});
    auto res = scheduler->start([&] {
        return xs.flatMap([&](int v) {
            return scheduler->createColdObservable<int>({next(5, v * 10), next(20, v * 100), completed<int>(30)});
        });
    });
    // At 210, value 1 subscribes an inner stream that emits 10 at 215 and 100 at 230 and ends at
    // 240. At 220, value 2 gives 20 at 225 and 200 at 240 and ends at 250. The outer stream ends
    // at 230, but the result ends only at 250, after the last inner stream.
    EXPECT_EQ(res->events(), (Events<int>{next(215, 10), next(225, 20), next(230, 100), next(240, 200),
                                          completed<int>(250)}));
}

TEST_F(CombiningMarbles, FlatMapEndsWithTheFirstInnerErrorAndCancelsEverything) {
    auto failure = testError();
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(400)});
    auto inner1 = scheduler->createColdObservable<int>({next(50, 1)});
    auto inner2 = scheduler->createColdObservable<int>({error<int>(10, failure)});
    auto res = scheduler->start([&] { return xs.flatMap([&](int v) { return v == 1 ? inner1 : inner2; }); });
    // inner2 is subscribed at 220 and fails at 230. That error ends the result at once and cancels
    // both xs and inner1, so inner1's element due at 260 never arrives.
    EXPECT_EQ(res->events(), (Events<int>{error<int>(230, failure)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 230}}));
    EXPECT_EQ(inner1.subscriptions(), (Subscriptions{{210, 230}}));
}

TEST_F(CombiningMarbles, FlatMapLatestSwitchesToTheNewestInnerStream) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(250, 2), completed<int>(260)});
    auto inner1 = scheduler->createColdObservable<int>({next(10, 11), next(50, 12), completed<int>(60)});
    auto inner2 = scheduler->createColdObservable<int>({next(10, 21), completed<int>(30)});
    auto res = scheduler->start([&] { return xs.flatMapLatest([&](int v) { return v == 1 ? inner1 : inner2; }); });
    // Value 1 subscribes inner1, which gives 11 at 220. Value 2 at 250 disposes inner1 before its
    // 12 at 260. inner2 gives 21 at 260, and the result ends at 280 when inner2 ends, after the
    // outer stream's end at 260.
    EXPECT_EQ(res->events(), (Events<int>{next(220, 11), next(260, 21), completed<int>(280)}));
    EXPECT_EQ(inner1.subscriptions(), (Subscriptions{{210, 250}}));
    EXPECT_EQ(inner2.subscriptions(), (Subscriptions{{250, 280}}));
}

TEST_F(CombiningMarbles, ConcatMapRunsInnerStreamsOneAfterAnother) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(230)});
    auto res = scheduler->start([&] {
        return xs.concatMap([&](int v) { return scheduler->createColdObservable<int>({next(20, v), completed<int>(30)}); });
    });
    // The inner stream for 1 runs from 210: it emits at 230 and ends at 240. Value 2 arrives at
    // 220 but waits, so its inner stream starts at 240, emits at 260 and ends at 270.
    EXPECT_EQ(res->events(), (Events<int>{next(230, 1), next(260, 2), completed<int>(270)}));
}

TEST_F(CombiningMarbles, MergeAndConcat) {
    auto a = scheduler->createColdObservable<int>({next(10, 1), next(30, 3), completed<int>(40)});
    auto b = scheduler->createColdObservable<int>({next(20, 2), completed<int>(25)});
    auto merged = scheduler->start([&] { return rx::merge(a.asObservable(), b.asObservable()); });
    // Both cold inputs are subscribed at 200. b ends at 225, and the merge ends at 240, when the
    // later input a ends.
    EXPECT_EQ(merged->events(), (Events<int>{next(210, 1), next(220, 2), next(230, 3), completed<int>(240)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto c = other->createColdObservable<int>({next(10, 1), completed<int>(20)});
    auto d = other->createColdObservable<int>({next(10, 2), completed<int>(20)});
    auto concatenated = other->start([&] { return c.concat(d); });
    // d is subscribed only at 220, when c completes, so its element at relative time 10 lands at
    // 230 and it ends at 240.
    EXPECT_EQ(concatenated->events(), (Events<int>{next(210, 1), next(230, 2), completed<int>(240)}));
    EXPECT_EQ(d.subscriptions(), (Subscriptions{{220, 240}}));
}

TEST_F(CombiningMarbles, CombineLatestWaitsForEveryInputThenEmitsOnEachChange) {
    auto a = scheduler->createHotObservable<int>({next(210, 1), next(230, 2), completed<int>(300)});
    auto b = scheduler->createHotObservable<int>({next(220, 10), next(240, 20), completed<int>(350)});
    auto res = scheduler->start([&] { return rx::combineLatest(a.asObservable(), b.asObservable(), std::plus<>()); });
    // Nothing is emitted until b's first value at 220 (1+10=11). Each later change then recombines
    // the latest pair: 2+10=12 and 2+20=22. The result ends at 350, when the second input ends.
    EXPECT_EQ(res->events(), (Events<int>{next(220, 11), next(230, 12), next(240, 22), completed<int>(350)}));
}

TEST_F(CombiningMarbles, CombineLatestOverAListKeepsListOrder) {
    auto a = scheduler->createHotObservable<int>({next(210, 1), next(240, 4)});
    auto b = scheduler->createHotObservable<int>({next(220, 2)});
    auto c = scheduler->createHotObservable<int>({next(230, 3)});
    auto res = scheduler->start([&] { return rx::combineLatest(std::vector<rx::Observable<int>>{a, b, c}); });
    // The first vector comes only at 230, when all three inputs have a value. Each vector keeps
    // list order, not arrival order.
    EXPECT_EQ(res->events(), (Events<std::vector<int>>{next(230, std::vector<int>{1, 2, 3}),
                                                       next(240, std::vector<int>{4, 2, 3})}));

    std::vector<std::vector<int>> empty;
    auto d = rx::combineLatest(std::vector<rx::Observable<int>>{}).subscribe([&](const auto& v) { empty.push_back(v); });
    // An empty list emits one empty vector at once on subscription.
    EXPECT_EQ(empty, (std::vector<std::vector<int>>{{}}));
}

TEST_F(CombiningMarbles, ZipPairsByIndexAndEndsWhenAPairCanNeverBeMade) {
    auto a = scheduler->createHotObservable<int>({next(210, 1), next(220, 2), completed<int>(225)});
    auto b = scheduler->createHotObservable<int>({next(230, 10), next(240, 20), next(250, 30)});
    auto res = scheduler->start([&] { return rx::zip(a.asObservable(), b.asObservable()); });
    // a ends at 225 after emitting 1 and 2, which pair with 10 and 20. b's 30 at 250 can find no
    // partner, so the result ends right there.
    EXPECT_EQ(res->events(), (Events<Pair>{next(230, Pair{1, 10}), next(240, Pair{2, 20}), completed<Pair>(250)}));

    auto other = std::make_shared<rx::TestScheduler>();
    auto c = other->createHotObservable<int>({next(210, 1), next(215, 2), completed<int>(300)});
    auto d = other->createHotObservable<int>({next(220, 3), completed<int>(230)});
    auto list = other->start([&] { return rx::zip(std::vector<rx::Observable<int>>{c, d}); });
    // In the list form, d's 3 pairs with c's first value 1 at 220, and the result ends at 300 with
    // c's completion.
    EXPECT_EQ(list->events(), (Events<std::vector<int>>{next(220, std::vector<int>{1, 3}), completed<std::vector<int>>(300)}));
}

TEST_F(CombiningMarbles, WithLatestFromDropsElementsBeforeTheSecondDeliversAndIgnoresItsCompletion) {
    auto a = scheduler->createHotObservable<int>({next(210, 1), next(230, 2), next(250, 3), completed<int>(300)});
    auto b = scheduler->createHotObservable<int>({next(220, 10), completed<int>(240)});
    auto res = scheduler->start([&] { return a.withLatestFrom(b.asObservable(), std::plus<>()); });
    // a's 1 at 210 is dropped because b has no value yet. Then 2+10=12 at 230. b ends at 240, but
    // its last value 10 is still used at 250 (3+10=13). The result ends with a at 300.
    EXPECT_EQ(res->events(), (Events<int>{next(230, 12), next(250, 13), completed<int>(300)}));
}

TEST_F(CombiningMarbles, TakeUntilEndsAtTheOtherStreamsFirstElement) {
    auto a = scheduler->createHotObservable<int>({next(210, 1), next(230, 2), completed<int>(300)});
    auto stop = scheduler->createHotObservable<rx::Unit>({next(220, rx::Unit{})});
    auto res = scheduler->start([&] { return a.takeUntil(stop.asObservable()); });
    // stop's first element at 220 completes the result and disposes the subscription to a at that
    // same time.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), completed<int>(220)}));
    EXPECT_EQ(a.subscriptions(), (Subscriptions{{200, 220}}));
}

}  // namespace
