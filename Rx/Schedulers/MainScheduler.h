#pragma once

#include <memory>

#include "Rx/Schedulers/MainLoop.h"
#include "Rx/Schedulers/Scheduler.h"

namespace rx {

// The main thread. Work scheduled from the main thread while nothing of this scheduler is
// queued runs at once; otherwise it is posted to the installed main loop and runs in order.
class MainScheduler final : public Scheduler {
public:
    static std::shared_ptr<MainScheduler> instance();

    // Installs the loop work is posted to. Until one is installed, a ManualMainLoop whose main
    // thread is the first thread to use the scheduler stands in.
    static void installLoop(std::shared_ptr<MainLoop> loop);
    static std::shared_ptr<MainLoop> loop();
    static bool isMainThread();

    TimeInterval now() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleRelative(TimeInterval dueTime, std::function<void()> action) override;
    bool isSerial() const override { return true; }
};

}  // namespace rx
