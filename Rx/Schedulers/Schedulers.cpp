/*
 * Implements the schedulers: a shared timer thread for delayed work, periodic work built on
 * scheduleRelative, the main-thread scheduler over an installable loop, a manually driven loop for
 * tests, and background pools with serial queues over them. Delayed background work and the
 * default MainLoop::postAfter go through the one TimerThread, which only hands items on when due.
 * Most schedule calls wrap the action in a CancellableAction and return it as the Disposable, so
 * cancelling drops the action while its wrapper may stay queued. The timer thread, installation,
 * main scheduler and pools are allocated once and never freed.
 */
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Schedulers/CancellableAction.h"
#include "Rx/Schedulers/DispatchQueueScheduler.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Schedulers/ManualMainLoop.h"

namespace rx {

namespace {

// Seconds of the steady clock from its own epoch; the clock of both background schedulers and of
// MainLoop by default.
TimeInterval monotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs work when it falls due, on one shared thread; the work should only hand itself on.
class TimerThread {
public:
    static TimerThread& shared() {
        // Never destroyed: timers may still be pending while the process exits.
        static auto* timer = new TimerThread;
        return *timer;
    }

    // Negative delays count as zero; equal due times keep the order they were added in, since the
    // multimap inserts after equal keys.
    void add(TimeInterval delay, std::function<void()> work) {
        auto due = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(std::max(0.0, delay)));
        {
            std::lock_guard lock(m_);
            items_.emplace(due, std::move(work));
        }
        // Wakes the loop so it recomputes its wait when the new item falls due before the one it
        // was waiting for.
        changed_.notify_one();
    }

private:
    TimerThread() { std::thread([this] { loop(); }).detach(); }

    void loop() {
        std::unique_lock lock(m_);
        for (;;) {
            if (items_.empty()) {
                changed_.wait(lock);
                // Every wake loops back to re-read the earliest item, which covers spurious wakes
                // and items added meanwhile.
                continue;
            }
            auto due = items_.begin()->first;
            if (std::chrono::steady_clock::now() < due) {
                changed_.wait_until(lock, due);
                continue;
            }
            auto work = std::move(items_.begin()->second);
            items_.erase(items_.begin());
            // Work runs with the lock released, so it can add timers without deadlocking.
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex m_;
    std::condition_variable changed_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> items_;
};

// Niceness for a class: 5 for utility, 10 for background and 0, left unapplied, for every other
// class.
int niceness(QualityOfService qos) {
    switch (qos) {
        case QualityOfService::utility: return 5;
        case QualityOfService::background: return 10;
        default: return 0;
    }
}

}  // namespace

// Scheduler

namespace {

struct PeriodicTask final : std::enable_shared_from_this<PeriodicTask> {
    PeriodicTask(std::shared_ptr<Scheduler> scheduler, TimeInterval period, std::function<void()> action)
        : scheduler(std::move(scheduler)), period(period), action(std::move(action)) {}

    // The next step is scheduled only after the action returns, so gaps are measured from its end:
    // with a start delay of 1, period 1 and an action taking 0.2, runs start at 1, 2.2 and 3.4.
    void scheduleNext(TimeInterval after) {
        current.setDisposable(scheduler->scheduleRelative(after, [weak = weak_from_this()] {
            // A step whose task is gone does nothing, so dropping the handle ends the chain.
            if (auto self = weak.lock()) {
                self->action();
                self->scheduleNext(self->period);
            }
        }));
    }

    // Held strongly, so the scheduler lives at least as long as the task.
    std::shared_ptr<Scheduler> scheduler;
    TimeInterval period;
    std::function<void()> action;
    SerialDisposable current;
};

}  // namespace

Disposable Scheduler::schedulePeriodic(TimeInterval startAfter, TimeInterval period, std::function<void()> action) {
    auto self = weak_from_this().lock();
    if (!self) throw std::logic_error("periodic work needs a scheduler owned by a shared_ptr");
    auto task = std::make_shared<PeriodicTask>(std::move(self), period, std::move(action));
    task->scheduleNext(startAfter);
    // The handle owns the task; pending steps hold it weakly.
    return Disposable::create([task] { task->current.dispose(); });
}

// MainLoop

void MainLoop::postAfter(TimeInterval delay, std::function<void()> work) {
    // The timer thread only posts the work; if the loop is gone by then, the work is dropped.
    TimerThread::shared().add(delay, [weak = weak_from_this(), work = std::move(work)]() mutable {
        if (auto self = weak.lock()) self->post(std::move(work));
    });
}

TimeInterval MainLoop::now() const { return monotonicNow(); }

// ManualMainLoop

ManualMainLoop::ManualMainLoop() : mainThread_(std::this_thread::get_id()) {}

void ManualMainLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(m_);
        queue_.push_back(std::move(work));
    }
    posted_.notify_all();
}

bool ManualMainLoop::isMainThread() const { return std::this_thread::get_id() == mainThread_; }

void ManualMainLoop::postAfter(TimeInterval delay, std::function<void()> work) {
    std::lock_guard lock(m_);
    // Due on the manual clock, never by real time; with clock 5 and delay 2 it runs during the
    // first advanceBy that reaches 7.
    delayed_.emplace(clock_ + std::max(0.0, delay), std::move(work));
}

TimeInterval ManualMainLoop::now() const {
    std::lock_guard lock(m_);
    return clock_;
}

std::size_t ManualMainLoop::runPending() {
    std::size_t count = 0;
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_);
            // The lock is released while work runs, so work posted by it joins the queue and is
            // run and counted in the same call.
            if (queue_.empty()) return count;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
        ++count;
    }
}

void ManualMainLoop::advanceBy(TimeInterval interval) {
    TimeInterval target;
    {
        std::lock_guard lock(m_);
        target = clock_ + interval;
    }
    runPending();
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_);
            // Delayed work due after the target stays queued, and the clock stops exactly at the
            // target.
            if (delayed_.empty() || delayed_.begin()->first > target) {
                clock_ = target;
                break;
            }
            // The clock jumps to each item's due time as it runs, never backwards, so work it
            // schedules with postAfter is due relative to that moment and may still fall within
            // this advance.
            clock_ = std::max(clock_, delayed_.begin()->first);
            work = std::move(delayed_.begin()->second);
            delayed_.erase(delayed_.begin());
        }
        work();
        runPending();
    }
}

bool ManualMainLoop::runUntil(const std::function<bool()>& done, TimeInterval timeout) {
    // The timeout is in real time, not on the loop's clock.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout));
    for (;;) {
        runPending();
        if (done()) return true;
        std::unique_lock lock(m_);
        if (!posted_.wait_until(lock, deadline, [this] { return !queue_.empty(); })) {
            lock.unlock();
            // Checked once more at the deadline, since another thread may have made it true
            // without posting.
            return done();
        }
    }
}

std::size_t ManualMainLoop::pendingCount() const {
    std::lock_guard lock(m_);
    return queue_.size();
}

// MainScheduler

namespace {

// The installed loop with the count of work queued through the scheduler on it; a new loop
// starts a new count, so work stranded on an old loop does not hold up the new one.
struct Installation {
    std::shared_ptr<MainLoop> loop;
    // Shared so that work already posted keeps counting down the counter of the loop it was posted
    // to.
    std::shared_ptr<std::atomic<int>> queued = std::make_shared<std::atomic<int>>(0);
};

// Never destroyed: background threads may still schedule on the main thread while the process exits.
std::mutex& installationMutex() {
    static auto* m = new std::mutex;
    return *m;
}

Installation& installation() {
    static auto* i = new Installation;
    return *i;
}

Installation currentInstallation() {
    std::lock_guard lock(installationMutex());
    if (!installation().loop) installation().loop = std::make_shared<ManualMainLoop>();
    // Returned by copy, so callers use the loop and counter without holding the mutex.
    return installation();
}

}  // namespace

std::shared_ptr<MainScheduler> MainScheduler::instance() {
    static auto* scheduler = new std::shared_ptr<MainScheduler>(std::make_shared<MainScheduler>());
    return *scheduler;
}

void MainScheduler::installLoop(std::shared_ptr<MainLoop> loop) {
    std::lock_guard lock(installationMutex());
    installation() = Installation{std::move(loop)};
}

std::shared_ptr<MainLoop> MainScheduler::loop() { return currentInstallation().loop; }

bool MainScheduler::isMainThread() { return currentInstallation().loop->isMainThread(); }

TimeInterval MainScheduler::now() const { return currentInstallation().loop->now(); }

Disposable MainScheduler::schedule(std::function<void()> action) {
    auto current = currentInstallation();
    // Counts this action. It runs inline only when nothing of this scheduler was queued and the
    // caller is on the main thread; an action scheduled from inside it sees a count of 1 and is
    // posted, so it runs after the current one.
    int previouslyQueued = current.queued->fetch_add(1);
    if (previouslyQueued == 0 && current.loop->isMainThread()) {
        // Counted down even if the action throws, or the scheduler would post everything after.
        struct CountDown {
            std::atomic<int>& queued;
            ~CountDown() { queued.fetch_sub(1); }
        } countDown{*current.queued};
        action();
        return Disposable();
    }
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    current.loop->post([work, queued = current.queued] {
        work->run();
        // Counted down after the run even when cancelled, as the wrapper still passes through the
        // loop.
        queued->fetch_sub(1);
    });
    return Disposable(work);
}

Disposable MainScheduler::scheduleRelative(TimeInterval dueTime, std::function<void()> action) {
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    // Delayed work never runs inline and is not counted.
    currentInstallation().loop->postAfter(dueTime, [work] { work->run(); });
    return Disposable(work);
}

// Background pools

namespace detail {

class WorkerPool {
public:
    static WorkerPool& forClass(QualityOfService qos) {
        // One pool per class, never destroyed: work may still be queued while the process exits.
        // Held from a static pointer, so that pools without threads yet still count as reachable.
        static std::mutex m;
        static auto* const pools = new std::map<QualityOfService, WorkerPool*>;
        std::lock_guard lock(m);
        auto& pool = (*pools)[qos];
        if (!pool) pool = new WorkerPool(qos);
        return *pool;
    }

    void submit(std::function<void()> work) {
        bool grow = false;
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(work));
            // Threads start when work finds none idle, up to the limit: launching, which posts
            // little, is not held up starting threads it does not use.
            grow = queue_.size() > idle_ && threads_ < limit_;
            // Counted under the lock before the thread exists, so concurrent submits cannot start
            // more threads than the limit.
            if (grow) ++threads_;
        }
        // Wakes an idle thread if there is one; otherwise a newly started thread finds the work in
        // the queue.
        ready_.notify_one();
        if (grow) start();
    }

private:
    // hardware_concurrency may report 0; the clamp keeps the limit between 2 and 8 threads.
    explicit WorkerPool(QualityOfService qos)
        : limit_(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)), nice_(niceness(qos)) {}

    void start() {
        // If the thread cannot be created, the count is undone and the error rethrown; the
        // submitted work stays queued.
        try {
            std::thread([this] {
                // Sets the niceness of this thread alone, addressed by its kernel thread id.
                if (nice_ != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice_);
                loop();
            }).detach();
        } catch (...) {
            std::lock_guard lock(m_);
            --threads_;
            throw;
        }
    }

    void loop() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_);
                // Idle counts threads waiting here, which submit compares with the queue length.
                ++idle_;
                ready_.wait(lock, [this] { return !queue_.empty(); });
                --idle_;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

    const unsigned limit_;
    const int nice_;
    unsigned threads_ = 0;
    std::size_t idle_ = 0;
    std::mutex m_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

// Work run one at a time, in order, borrowing pool threads.
class SerialQueue final : public std::enable_shared_from_this<SerialQueue> {
public:
    explicit SerialQueue(WorkerPool& pool) : pool_(pool) {}

    void submit(std::function<void()> work) {
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(work));
            // Only one drain is in flight at a time; later items are picked up by it.
            if (draining_) return;
            draining_ = true;
        }
        pool_.submit([self = shared_from_this()] { self->drain(); });
    }

private:
    void drain() {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(m_);
                // draining_ is cleared under the same lock as the empty check, so a concurrent
                // submit either lands before it and is drained, or sees false and starts a new
                // drain.
                if (queue_.empty()) {
                    draining_ = false;
                    return;
                }
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

    WorkerPool& pool_;
    std::mutex m_;
    std::deque<std::function<void()>> queue_;
    bool draining_ = false;
};

}  // namespace detail

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(QualityOfService qos)
    : pool_(&detail::WorkerPool::forClass(qos)) {}

TimeInterval ConcurrentDispatchQueueScheduler::now() const { return monotonicNow(); }

Disposable ConcurrentDispatchQueueScheduler::schedule(std::function<void()> action) {
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    pool_->submit([work] { work->run(); });
    return Disposable(work);
}

Disposable ConcurrentDispatchQueueScheduler::scheduleRelative(TimeInterval dueTime, std::function<void()> action) {
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    // At the due time the timer thread only submits the work to the pool; cancelling stops it from
    // running but not from passing through.
    TimerThread::shared().add(dueTime, [pool = pool_, work] { pool->submit([work] { work->run(); }); });
    return Disposable(work);
}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(QualityOfService qos)
    : queue_(std::make_shared<detail::SerialQueue>(detail::WorkerPool::forClass(qos))) {}

TimeInterval SerialDispatchQueueScheduler::now() const { return monotonicNow(); }

Disposable SerialDispatchQueueScheduler::schedule(std::function<void()> action) {
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    queue_->submit([work] { work->run(); });
    return Disposable(work);
}

Disposable SerialDispatchQueueScheduler::scheduleRelative(TimeInterval dueTime, std::function<void()> action) {
    auto work = std::make_shared<detail::CancellableAction>(std::move(action));
    // Same hand-off as the concurrent form, into the serial queue, so delayed items take their
    // place behind work already queued.
    TimerThread::shared().add(dueTime, [queue = queue_, work] { queue->submit([work] { work->run(); }); });
    return Disposable(work);
}

}  // namespace rx
