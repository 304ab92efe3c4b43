/*
 * Implements the virtual clock. Work is kept in a map keyed by (time, sequence id), so items due
 * at the same tick run in the order they were scheduled. start and advanceTo both take the
 * earliest item, drop it if disposed, move the clock forward and run it. running_ makes a nested
 * call from inside running work return at once, and stop() ends the loop after the current item.
 */
#include "Rx/Testing/TestScheduler.h"

#include <cmath>

namespace rx {

TestScheduler::TestScheduler(TestTime initialClock, double resolution, bool simulateProcessingDelay)
    : clock_(initialClock), resolution_(resolution), simulateProcessingDelay_(simulateProcessingDelay) {}

// A clock of 250 with resolution 0.01 gives 2.5 seconds.
TimeInterval TestScheduler::now() const { return static_cast<TimeInterval>(clock_) * resolution_; }

TestTime TestScheduler::ticks(TimeInterval interval) const {
    // Rounds to the nearest tick: 0.015 seconds at resolution 0.01 is 1.5, which becomes 2.
    return static_cast<TestTime>(std::llround(interval / resolution_));
}

Disposable TestScheduler::schedule(std::function<void()> action) { return scheduleAbsolute(clock_, std::move(action)); }

Disposable TestScheduler::scheduleRelative(TimeInterval dueTime, std::function<void()> action) {
    return scheduleAbsolute(clock_ + ticks(dueTime), std::move(action));
}

Disposable TestScheduler::scheduleAt(TestTime time, std::function<void()> action) {
    return scheduleAbsolute(time, std::move(action));
}

Disposable TestScheduler::scheduleAbsolute(TestTime time, std::function<void()> action) {
    // With the delay, a time of 150 on a clock at 200 becomes 201; without it, 200.
    if (time <= clock_) time = clock_ + (simulateProcessingDelay_ ? 1 : 0);
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    queue_.emplace(std::make_pair(time, nextId_++), work);
    return Disposable(work);
}

void TestScheduler::start() {
    if (running_) return;
    running_ = true;
    while (running_ && !queue_.empty()) {
        auto it = queue_.begin();
        auto [time, id] = it->first;
        auto work = std::move(it->second);
        queue_.erase(it);
        // Cancelled work neither runs nor moves the clock.
        if (work->isDisposed()) continue;
        if (time > clock_) clock_ = time;
        work->run();
    }
    running_ = false;
}

void TestScheduler::advanceTo(TestTime time) {
    if (running_) return;
    running_ = true;
    // Items due exactly at `time` still run; the first later item ends the loop.
    while (running_ && !queue_.empty() && queue_.begin()->first.first <= time) {
        auto it = queue_.begin();
        auto itemTime = it->first.first;
        auto work = std::move(it->second);
        queue_.erase(it);
        if (work->isDisposed()) continue;
        if (itemTime > clock_) clock_ = itemTime;
        work->run();
    }
    // The clock reaches `time` even when no work was due, but never moves back.
    if (time > clock_) clock_ = time;
    running_ = false;
}

}  // namespace rx
