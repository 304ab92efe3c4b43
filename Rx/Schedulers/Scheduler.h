#pragma once

#include <functional>
#include <memory>

#include "Rx/Disposables/Disposable.h"

namespace rx {

// Seconds.
using TimeInterval = double;

// Where and when work runs. Disposing what a schedule call returns cancels work not yet started.
// Schedulers are owned by shared pointers (SchedulerPtr), which periodic work relies on.
class Scheduler : public std::enable_shared_from_this<Scheduler> {
public:
    virtual ~Scheduler() = default;

    // The scheduler's clock, in seconds from an arbitrary origin.
    virtual TimeInterval now() const = 0;
    virtual Disposable schedule(std::function<void()> action) = 0;
    virtual Disposable scheduleRelative(TimeInterval dueTime, std::function<void()> action) = 0;
    // Runs the action after `startAfter`, then every `period`, until disposed.
    virtual Disposable schedulePeriodic(TimeInterval startAfter, TimeInterval period, std::function<void()> action);
    // True when work runs one item at a time, in the order scheduled.
    virtual bool isSerial() const { return false; }
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

}  // namespace rx
