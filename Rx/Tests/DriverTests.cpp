/*
 * Tests Driver and Signal, the stream kinds that deliver on the sharing scheduler and never fail.
 * The fixture routes the sharing scheduler to the test scheduler, so each hop is visible as one
 * extra tick. The tests check conversions that replace an error with a value or a fallback driver,
 * check that a Driver replays its latest element while a Signal does not, and check that operators
 * and drive() keep working on drivers.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;

class DriverMarbles : public MarbleTest {
protected:
    // Routes the sharing scheduler to this fixture's test scheduler for as long as the fixture
    // lives.
    rx::SharingScheduler::Mock mock{scheduler};
};

TEST_F(DriverMarbles, AsDriverDeliversOnTheSharingSchedulerAndReplacesAnErrorByTheValue) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), error<int>(220, testError())});
    auto res = scheduler->start([&] { return xs.asDriverOnErrorJustReturn(-1); });
    // Delivery lags the source by one tick: 210 gives 211. The error at 220 becomes -1 at 221,
    // followed by completion in the same tick.
    EXPECT_EQ(res->events(), (Events<int>{next(211, 1), next(221, -1), completed<int>(221)}));
}

TEST_F(DriverMarbles, OnErrorDriveWithAndRecoverSwitchToAFallbackDriver) {
    auto xs = scheduler->createHotObservable<int>({error<int>(210, testError())});
    auto with = scheduler->start([&] { return xs.asDriverOnErrorDriveWith(rx::Driver<int>::just(5)); });
    // The fallback driver's 5 arrives at 212, two ticks after the error at 210.
    EXPECT_EQ(with->events(), (Events<int>{next(212, 5), completed<int>(212)}));

    auto other = std::make_shared<rx::TestScheduler>();
    // The second test scheduler needs its own mock, or the sharing scheduler would still point at
    // the fixture's scheduler.
    rx::SharingScheduler::Mock inner(other);
    auto ys = other->createHotObservable<int>({error<int>(210, testError())});
    auto recovered = other->start([&] {
        return ys.asDriverOnErrorRecover([](std::exception_ptr) { return rx::Driver<int>::empty(); });
    });
    EXPECT_EQ(recovered->events(), (Events<int>{completed<int>(212)}));
}

TEST_F(DriverMarbles, DriverReplaysTheLatestElementAndSignalDoesNot) {
    rx::BehaviorRelay<int> relay(1);
    rx::PublishRelay<int> events;
    auto driver = relay.asDriver();
    auto signal = events.asSignal();
    std::vector<int> first, late, signalled, lateSignalled;
    rx::DisposeBag bag;
    driver.drive([&](int v) { first.push_back(v); }).disposed(bag);
    signal.emit([&](int v) { signalled.push_back(v); }).disposed(bag);
    scheduler->advanceTo(10);
    relay.accept(2);
    events.accept(7);
    scheduler->advanceTo(20);
    driver.drive([&](int v) { late.push_back(v); }).disposed(bag);
    signal.emit([&](int v) { lateSignalled.push_back(v); }).disposed(bag);
    scheduler->advanceTo(30);
    // The early driver subscriber sees 1 and then 2. The late one gets only the latest value, 2,
    // replayed. The signal gives 7 only to the subscriber present when it was accepted.
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(late, std::vector<int>{2});
    EXPECT_EQ(signalled, std::vector<int>{7});
    EXPECT_TRUE(lateSignalled.empty());
}

TEST_F(DriverMarbles, DriverOperatorsKeepTheDriverKind) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), next(220, 1), next(230, 2)});
    auto res = scheduler->start([&] {
        return xs.asDriverOnErrorJustReturn(0)
            .distinctUntilChanged()
            .map([](int v) { return v * 10; })
            .flatMapLatest([](int v) { return rx::Driver<int>::just(v + 1); })
            .asObservable();
    });
    // The repeated 1 at 220 is dropped. The value 1 becomes 10, then 11 at 212, and the value 2
    // becomes 21 at 232. Each result is two ticks late, one for the conversion and one for the
    // inner driver.
    EXPECT_EQ(res->events(), (Events<int>{next(212, 11), next(232, 21)}));
}

TEST_F(DriverMarbles, DriveFeedsRelaysAndCombinesDrivers) {
    rx::BehaviorRelay<int> a(1);
    rx::BehaviorRelay<int> b(2);
    rx::BehaviorRelay<int> sum(0);
    rx::DisposeBag bag;
    rx::combineLatest(a.asDriver(), b.asDriver(), std::plus<>()).drive(sum).disposed(bag);
    scheduler->advanceTo(10);
    // The driver delivers only after the scheduler advances: 1+2=3, and after a becomes 10,
    // 10+2=12.
    EXPECT_EQ(sum.value(), 3);
    a.accept(10);
    scheduler->advanceTo(20);
    EXPECT_EQ(sum.value(), 12);
}

}  // namespace
