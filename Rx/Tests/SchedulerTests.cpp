/*
 * Tests the schedulers. The main-thread scheduler is driven by a manual loop: work scheduled on
 * the main thread with nothing queued runs at once, other work is posted and runs on runPending,
 * and delays follow the loop's clock. observeOn(main) must deliver background elements in order on
 * the main thread. A serial pool scheduler must run work in order without overlap, and merging
 * streams fed from pool threads must deliver every element.
 */
#include <atomic>
#include <thread>

#include "Marbles.h"

namespace {

using namespace rxtest;

class MainSchedulerTests : public ::testing::Test {
protected:
    // Each test gets its own manual loop, and teardown installs a fresh one so that work queued by
    // this test cannot leak into the next.
    void SetUp() override { rx::MainScheduler::installLoop(loop); }
    void TearDown() override { rx::MainScheduler::installLoop(std::make_shared<rx::ManualMainLoop>()); }

    std::shared_ptr<rx::ManualMainLoop> loop = std::make_shared<rx::ManualMainLoop>();
    rx::SchedulerPtr main = rx::MainScheduler::instance();
};

TEST_F(MainSchedulerTests, RunsAtOnceOnTheMainThreadWithNothingQueuedElsePosts) {
    std::vector<int> order;
    // Called on the main thread with nothing queued, so it runs at once. The nested schedule is
    // queued behind it, which gives order 1, 2 and then 3.
    auto a = main->schedule([&] {
        order.push_back(1);
        // Nested work is queued behind the running item.
        auto b = main->schedule([&] { order.push_back(3); });
        order.push_back(2);
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // runPending returns how many queued items it ran: here only the nested one.
    EXPECT_EQ(loop->runPending(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // Scheduled from another thread, the work is only posted. It stays queued until the loop runs.
    std::thread([&] { auto c = main->schedule([&] { order.push_back(4); }); }).join();
    EXPECT_EQ(order.size(), 3u);
    loop->runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MainSchedulerTests, DisposedWorkDoesNotRunAndDelayedWorkFollowsTheLoopClock) {
    bool ran = false;
    // Disposing the posted work before the loop runs keeps it from ever running.
    std::thread([&] { main->schedule([&] { ran = true; }).dispose(); }).join();
    loop->runPending();
    EXPECT_FALSE(ran);

    std::vector<int> got;
    rx::DisposeBag bag;
    rx::Observable<int>::just(1).delay(1.0, main).subscribe([&](int v) { got.push_back(v); }).disposed(bag);
    // The delay of 1.0 counts on the loop's clock, so nothing arrives until the full second has
    // been advanced.
    loop->advanceBy(0.5);
    EXPECT_TRUE(got.empty());
    loop->advanceBy(0.5);
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST_F(MainSchedulerTests, ObserveOnMainSerialisesBackgroundDeliveries) {
    auto background = std::make_shared<rx::ConcurrentDispatchQueueScheduler>(rx::QualityOfService::background);
    rx::PublishSubject<int> subject;
    std::vector<int> got;
    std::atomic<bool> offMain{false};
    rx::DisposeBag bag;
    subject.asObservable()
        .observeOn(main)
        .subscribe([&](int v) {
            if (!loop->isMainThread()) offMain = true;
            got.push_back(v);
        })
        .disposed(bag);
    // One producer at a time, from pool threads, as the stream grammar asks.
    auto producer = std::make_shared<rx::SerialDispatchQueueScheduler>(rx::QualityOfService::utility);
    // A serial producer makes the 100 onNext calls one at a time, in order, from pool threads.
    for (int i = 0; i < 100; ++i) (void)producer->schedule([subject, i] { subject.onNext(i); });
    (void)background->schedule([] {});
    // runUntil spins the loop until the predicate holds, or returns false after 10.0.
    EXPECT_TRUE(loop->runUntil([&] { return got.size() == 100; }, 10.0));
    EXPECT_FALSE(offMain);
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[i] = i;
    EXPECT_EQ(got, expected);
}

TEST(BackgroundSchedulerTests, SerialSchedulerRunsWorkInOrderOneAtATime) {
    auto serial = std::make_shared<rx::SerialDispatchQueueScheduler>();
    std::mutex m;
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<int> done{0};
    for (int i = 0; i < 200; ++i) {
        (void)serial->schedule([&, i] {
            // If running was not 0 on entry, another item was running at the same time.
            if (running.fetch_add(1) != 0) overlapped = true;
            {
                std::lock_guard lock(m);
                order.push_back(i);
            }
            running.fetch_sub(1);
            done.fetch_add(1);
        });
    }
    auto loop = std::make_shared<rx::ManualMainLoop>();
    // The loop is used only to wait, with a timeout, for the pool's work to finish.
    EXPECT_TRUE(loop->runUntil([&] { return done.load() == 200; }, 10.0));
    EXPECT_FALSE(overlapped);
    std::lock_guard lock(m);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
}

TEST(BackgroundSchedulerTests, SubjectFedFromManyThreadsThroughMergeDeliversEverything) {
    auto pool = std::make_shared<rx::ConcurrentDispatchQueueScheduler>();
    std::vector<rx::Observable<int>> sources;
    for (int s = 0; s < 4; ++s) {
        sources.push_back(rx::Observable<int>::create([s](rx::AnyObserver<int> observer) {
                              // Each source emits its 250 values synchronously on a pool thread,
                              // so the four sources can overlap. merge must still count all 4 ×
                              // 250 = 1000 and then complete.
                              for (int i = 0; i < 250; ++i) observer.onNext(s * 1000 + i);
                              observer.onCompleted();
                              return rx::Disposable();
                          }).subscribeOn(pool));
    }
    std::atomic<int> count{0};
    std::atomic<bool> completed{false};
    auto d = rx::merge(sources).subscribe([&](int) { count.fetch_add(1); }, {}, [&] { completed = true; });
    auto loop = std::make_shared<rx::ManualMainLoop>();
    EXPECT_TRUE(loop->runUntil([&] { return completed.load(); }, 10.0));
    EXPECT_EQ(count.load(), 1000);
}

}  // namespace
