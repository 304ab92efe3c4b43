#pragma once

#include <memory>
#include <string>

#include "Rx/Schedulers/Scheduler.h"

namespace rx {

// How urgent background work is; lower classes run at a lower thread priority.
enum class QualityOfService { userInteractive, userInitiated, standard, utility, background };

namespace detail {
class WorkerPool;
class SerialQueue;
}  // namespace detail

// Runs work on a shared pool of background threads of the class, possibly several at once.
class ConcurrentDispatchQueueScheduler final : public Scheduler {
public:
    explicit ConcurrentDispatchQueueScheduler(QualityOfService qos = QualityOfService::standard);

    TimeInterval now() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleRelative(TimeInterval dueTime, std::function<void()> action) override;

private:
    detail::WorkerPool* pool_;
};

// Runs work one item at a time, in order, on the background threads of the class.
class SerialDispatchQueueScheduler final : public Scheduler {
public:
    explicit SerialDispatchQueueScheduler(QualityOfService qos = QualityOfService::standard);

    TimeInterval now() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleRelative(TimeInterval dueTime, std::function<void()> action) override;
    bool isSerial() const override { return true; }

private:
    std::shared_ptr<detail::SerialQueue> queue_;
};

}  // namespace rx
