#pragma once

#include <functional>
#include <memory>

#include "Rx/Schedulers/Scheduler.h"

namespace rx {

// The application's main event loop, as the main scheduler sees it. PhoneUI installs the Qt
// event loop; tests install a ManualMainLoop. Loops are owned by shared pointers.
class MainLoop : public std::enable_shared_from_this<MainLoop> {
public:
    virtual ~MainLoop() = default;
    // Queues work to run on the main thread, in order.
    virtual void post(std::function<void()> work) = 0;
    virtual bool isMainThread() const = 0;
    // Queues work to run on the main thread after `delay` seconds. By default a shared timer
    // thread posts it when due.
    virtual void postAfter(TimeInterval delay, std::function<void()> work);
    // The loop's clock in seconds; by default the monotonic clock.
    virtual TimeInterval now() const;
};

}  // namespace rx
