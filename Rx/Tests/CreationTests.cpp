/*
 * Tests the factories that build streams: single values, lists, empty, error, never, create,
 * deferred, timer and interval. Most checks go through collect, which logs every callback of a
 * subscription that is disposed at once, so only synchronous events appear. The tests also check
 * that create enforces the stream grammar, that deferred calls its factory per subscription, and
 * how two synchronous lists interleave. Timer and interval are checked on the test scheduler.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;

// Logs elements, "error", "completed" and, through the fourth handler, "disposed". The immediate
// dispose() makes "disposed" the last entry even for a stream that never ends.
template <class T>
std::vector<std::string> collect(const rx::Observable<T>& source) {
    std::vector<std::string> log;
    auto d = source.subscribe([&](const T& v) { log.push_back(std::to_string(v)); },
                              [&](std::exception_ptr) { log.push_back("error"); }, [&] { log.push_back("completed"); },
                              [&] { log.push_back("disposed"); });
    d.dispose();
    return log;
}

TEST(CreationTests, ImmediateStreamsDeliverAndEnd) {
    using Log = std::vector<std::string>;
    EXPECT_EQ(collect(rx::Observable<int>::just(1)), (Log{"1", "completed", "disposed"}));
    EXPECT_EQ(collect(rx::Observable<int>::of(1, 2, 3)), (Log{"1", "2", "3", "completed", "disposed"}));
    EXPECT_EQ(collect(rx::Observable<int>::from({4, 5})), (Log{"4", "5", "completed", "disposed"}));
    EXPECT_EQ(collect(rx::Observable<int>::empty()), (Log{"completed", "disposed"}));
    EXPECT_EQ(collect(rx::Observable<int>::error(testError())), (Log{"error", "disposed"}));
    EXPECT_EQ(collect(rx::Observable<int>::never()), (Log{"disposed"}));
}

TEST(CreationTests, CreateKeepsTheGrammarAndDisposesWhatTheSubscribeFunctionReturned) {
    int cleanups = 0;
    auto source = rx::Observable<int>::create([&](rx::AnyObserver<int> observer) {
        observer.onNext(1);
        observer.onCompleted();
        observer.onNext(2);
        observer.onError(testError());
        return rx::Disposable::create([&] { ++cleanups; });
    });
    // After onCompleted, the later onNext and onError are dropped. The disposable returned by the
    // subscribe function is run exactly once.
    EXPECT_EQ(collect(source), (std::vector<std::string>{"1", "completed", "disposed"}));
    EXPECT_EQ(cleanups, 1);
}

TEST(CreationTests, DeferredCallsTheFactoryPerSubscriptionAndTurnsAThrowIntoAnError) {
    int calls = 0;
    // Each subscription calls the factory again, so the first collect sees 1 and the second sees
    // 2.
    auto source = rx::Observable<int>::deferred([&] { return rx::Observable<int>::just(++calls); });
    EXPECT_EQ(collect(source), (std::vector<std::string>{"1", "completed", "disposed"}));
    EXPECT_EQ(collect(source), (std::vector<std::string>{"2", "completed", "disposed"}));
    // An exception thrown by the factory becomes an error event for the subscriber, not a throw
    // out of subscribe.
    auto failing = rx::Observable<int>::deferred([]() -> rx::Observable<int> { throw std::runtime_error("no"); });
    EXPECT_EQ(collect(failing), (std::vector<std::string>{"error", "disposed"}));
}

TEST(CreationTests, SequencesOfKnownElementsInterleaveInsideOneSubscription) {
    // Each list emits one element per trampoline step, so two lists subscribed in one go
    // alternate, and combining them sees every intermediate pair.
    std::vector<std::string> log;
    auto d = rx::combineLatest(rx::Observable<int>::of(1, 2, 3), rx::Observable<int>::of(4, 5, 6))
                 .subscribe([&](const std::tuple<int, int>& t) {
                     log.push_back(std::to_string(std::get<0>(t)) + std::to_string(std::get<1>(t)));
                 });
    d.dispose();
    // Trace: 1 then 4 gives "14", then 2 gives "24", 5 gives "25", 3 gives "35" and 6 gives "36".
    EXPECT_EQ(log, (std::vector<std::string>{"14", "24", "25", "35", "36"}));
}

using CreationMarbles = MarbleTest;

TEST_F(CreationMarbles, TimerAndIntervalTickOnTheScheduler) {
    auto timer = scheduler->start([&] { return rx::Observable<int>::timer(50, scheduler); });
    // The timer is subscribed at 200 with due time 50, so it emits 0 at 250 and completes in the
    // same tick.
    EXPECT_EQ(timer->events(), (Events<int>{next(250, 0), completed<int>(250)}));

    auto other = std::make_shared<rx::TestScheduler>();
    // The first argument sets the end time to 500. The interval of 100 started at 200 therefore
    // records ticks at 300 and 400 only.
    auto interval = other->start(500, [&] { return rx::Observable<int>::interval(100, other); });
    EXPECT_EQ(interval->events(), (Events<int>{next(300, 0), next(400, 1)}));
}

}  // namespace
