/*
 * Tests the disposable helpers. An anonymous disposable runs its action once. A dispose bag
 * disposes its contents when destroyed or replaced. A composite hands out removal keys and
 * disposes late inserts at once. A serial disposable disposes the previous entry on replacement. A
 * single-assignment disposable takes one value and throws on a second.
 */
#include "Marbles.h"

namespace {

TEST(DisposableTests, AnonymousDisposableRunsItsActionOnce) {
    int runs = 0;
    auto d = rx::Disposable::create([&] { ++runs; });
    EXPECT_FALSE(d.isDisposed());
    d.dispose();
    // A second dispose is a no-op, so the action still ran only once.
    d.dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d.isDisposed());
}

TEST(DisposableTests, DisposeBagDisposesOnDestructionAndOnReplacement) {
    int runs = 0;
    {
        rx::DisposeBag bag;
        rx::Disposable::create([&] { ++runs; }).disposed(bag);
        rx::Disposable::create([&] { ++runs; }).disposed(bag);
        EXPECT_EQ(runs, 0);
        // Assigning a fresh bag disposes everything the old bag held.
        bag = rx::DisposeBag();
        EXPECT_EQ(runs, 2);
        rx::Disposable::create([&] { ++runs; }).disposed(bag);
    }
    EXPECT_EQ(runs, 3);
}

TEST(DisposableTests, CompositeDisposesAllAndLateInsertsAtOnce) {
    int runs = 0;
    rx::CompositeDisposable composite;
    auto key = composite.insert(rx::Disposable::create([&] { ++runs; }));
    (void)composite.insert(rx::Disposable::create([&] { ++runs; }));
    ASSERT_TRUE(key);
    // remove() disposes the removed entry as well as taking it out, which is why runs is already
    // 1.
    composite.remove(*key);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(composite.count(), 1u);
    composite.dispose();
    EXPECT_EQ(runs, 2);
    // Once the composite is disposed, insert returns no key and disposes the new entry at once.
    EXPECT_FALSE(composite.insert(rx::Disposable::create([&] { ++runs; })));
    EXPECT_EQ(runs, 3);
}

TEST(DisposableTests, SerialDisposesThePreviousOnReplacement) {
    std::vector<int> disposed;
    rx::SerialDisposable serial;
    serial.setDisposable(rx::Disposable::create([&] { disposed.push_back(1); }));
    serial.setDisposable(rx::Disposable::create([&] { disposed.push_back(2); }));
    EXPECT_EQ(disposed, std::vector<int>{1});
    serial.dispose();
    // After dispose, each newly set disposable is disposed immediately. Before that, a replacement
    // disposes only the previous entry.
    serial.setDisposable(rx::Disposable::create([&] { disposed.push_back(3); }));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3}));
}

TEST(DisposableTests, SingleAssignmentTakesOneDisposableAndDisposesLateOnesAtOnce) {
    int runs = 0;
    rx::SingleAssignmentDisposable early;
    early.dispose();
    // The disposable was disposed before anything was assigned, so the disposable assigned later
    // runs at once.
    early.setDisposable(rx::Disposable::create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);

    rx::SingleAssignmentDisposable once;
    once.setDisposable(rx::Disposable::create([&] { ++runs; }));
    // A second assignment throws logic_error and leaves the first in place, so the dispose below
    // runs that first one.
    EXPECT_THROW(once.setDisposable(rx::Disposable()), std::logic_error);
    once.dispose();
    EXPECT_EQ(runs, 2);
}

}  // namespace
