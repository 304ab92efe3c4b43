/*
 * Tests error handling: catchError switches to the stream the handler returns,
 * catchErrorJustReturn ends with a fixed value, and retry resubscribes up to a limit or without
 * one. A failure that no subscriber handles must be written to stderr as one escaped line. The do_
 * side effects must run in order, with the dispose hook last.
 */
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
    // xs fails at 220 and is disposed then. The fallback is subscribed at 220, so its 9 lands at
    // 230 and its end at 240.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(230, 9), completed<int>(240)}));
    EXPECT_EQ(seen, failure);
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}}));
}

TEST_F(ErrorMarbles, CatchErrorJustReturnEndsWithTheValue) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, testError())});
    auto res = scheduler->start([&] { return xs.catchErrorJustReturn(-1); });
    // The error at 220 becomes -1 and completion, both in the same tick.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(220, -1), completed<int>(220)}));
}

TEST_F(ErrorMarbles, RetryResubscribesUpToTheAttemptCountThenFails) {
    auto failure = testError();
    auto xs = scheduler->createColdObservable<int>({next(10, 1), error<int>(20, failure)});
    auto res = scheduler->start([&] { return xs.retry(2); });
    // retry(2) allows two subscriptions in all. The second runs from 220 to 240, and its error
    // passes through at 240.
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), next(230, 1), error<int>(240, failure)}));
    EXPECT_EQ(xs.subscriptions(), (Subscriptions{{200, 220}, {220, 240}}));
}

TEST(ErrorTests, RetryWithoutLimitOutlastsManySynchronousFailures) {
    int attempts = 0;
    auto source = rx::Observable<int>::deferred([&] {
        // The 4999 failures happen synchronously inside one subscribe call, so the unlimited retry
        // must not nest deeper on the stack with each attempt.
        return ++attempts < 5000 ? rx::Observable<int>::error(testError()) : rx::Observable<int>::just(attempts);
    });
    std::vector<int> got;
    auto d = source.retry().subscribe([&](int v) { got.push_back(v); });
    EXPECT_EQ(got, std::vector<int>{5000});
}

// What an error says may come from outside (a file's bytes): its line on stderr cannot be split
// or coloured by it.
TEST(ErrorTests, AnUnhandledErrorIsReportedOnOneLineWithBadBytesAndControlsEscaped)
{
    // Valid UTF-8 such as ✈ is kept. Control bytes, bytes that do not form valid UTF-8 (stray,
    // cut-off, overlong or surrogate encodings) and the two-byte next-line character are each
    // written as uppercase \xHH.
    const struct {
        std::string what;
        std::string line;
    } cases[] = {
        {"plain ✈ text", "rx: unhandled error: plain ✈ text\n"},
        {"two\nlines\r\x1b[31m", "rx: unhandled error: two\\x0Alines\\x0D\\x1B[31m\n"},
        {"bad \xff\xfe and cut \xc3", "rx: unhandled error: bad \\xFF\\xFE and cut \\xC3\n"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80, next line \xc2\x85",
         "rx: unhandled error: overlong \\xC0\\xAF, surrogate \\xED\\xA0\\x80, next line \\xC2\\x85\n"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        // There is no error handler, so the failure goes to stderr, captured here.
        auto d = rx::Observable<int>::error(std::make_exception_ptr(std::runtime_error(c.what))).subscribe([](int) {});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.what;
    }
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
    // The subscribe hook runs before the first element, and the dispose hook runs after
    // completion.
    EXPECT_EQ(log, (std::vector<std::string>{"subscribe", "next 1", "completed", "dispose"}));
    EXPECT_EQ(res->events(), (Events<int>{next(210, 1), completed<int>(220)}));
}

}  // namespace
