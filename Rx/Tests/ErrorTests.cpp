#include "Marbles.h"

namespace {

using namespace rxtest;
using ErrorMarbles = MarbleTest;

TEST_F(ErrorMarbles, CatchErrorGoesOnWithTheHandlersStream) {
    auto failure = testError();
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, failure)});
    auto fallback = scheduler->createColdObservable<int>({next(10, 9), completed<int>(20)});
    std::exception_ptr seen;
    auto res = scheduler->start([&] {
        return xs.catchError([&](std::exception_ptr e) {
            seen = e;
            return fallback.asObservable();
        });
    });
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(230, 9), completed<int>(240)}));
    EXPECT_EQ(seen, failure);
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}}));
}

TEST_F(ErrorMarbles, CatchErrorJustReturnEndsWithTheValue) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, testError())});
    auto res = scheduler->start([&] { return xs.catchErrorJustReturn(-1); });
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(220, -1), completed<int>(220)}));
}

TEST_F(ErrorMarbles, RetryResubscribesUpToTheAttemptCountThenFails) {
    auto failure = testError();
    auto xs = scheduler->createColdObservable<int>({next(10, 1), error<int>(20, failure)});
    auto res = scheduler->start([&] { return xs.retry(2); });
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(230, 1), error<int>(240, failure)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}, {220, 240}}));
}

TEST(ErrorTests, RetryWithoutLimitOutlastsManySynchronousFailures) {
    int attempts = 0;
    auto source = rx::Observable<int>::deferred([&] {
        return ++attempts < 5000 ? rx::Observable<int>::error(testError()) : rx::Observable<int>::just(attempts);
    });
    std::vector<int> got;
    auto d = source.retry().subscribe([&](int v) { got.push_back(v); });
    EXPECT_EQ(got, std::vector<int>{5000});
}

TEST_F(ErrorMarbles, DoRunsSideEffectsInOrderAndDisposeAfterTheEnd) {
    std::vector<std::string> log;
    auto xs = scheduler->createHotObservable<int>({next(210, 1), completed<int>(220)});
    auto res = scheduler->start([&] {
        return xs.do_({.onNext = [&](int v) { log.push_back("next " + std::to_string(v)); },
                       .onError = [&](std::exception_ptr) { log.push_back("error"); },
                       .onCompleted = [&] { log.push_back("completed"); },
                       .onSubscribe = [&] { log.push_back("subscribe"); },
                       .onDispose = [&] { log.push_back("dispose"); }});
    });
    EXPECT_EQ(log, (std::vector<std::string>{"subscribe", "next 1", "completed", "dispose"}));
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), completed<int>(220)}));
}

}  // namespace
