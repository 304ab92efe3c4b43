#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "Rx/Schedulers/MainLoop.h"

namespace rx {

// A main loop that runs only when told to, with its own clock that moves only when told to.
// The thread that creates it is its main thread.
class ManualMainLoop final : public MainLoop {
public:
    ManualMainLoop();

    void post(std::function<void()> work) override;
    bool isMainThread() const override;
    void postAfter(TimeInterval delay, std::function<void()> work) override;
    TimeInterval now() const override;

    // Runs posted work, including work posted meanwhile, until none is left; returns how much ran.
    std::size_t runPending();
    // Moves the clock forward, running delayed work as it falls due and posted work after each.
    void advanceBy(TimeInterval interval);
    // Runs posted work as it arrives (from any thread) until `done` is true or `timeout`
    // seconds pass; returns whether `done` became true.
    bool runUntil(const std::function<bool()>& done, TimeInterval timeout);
    std::size_t pendingCount() const;

private:
    std::thread::id mainThread_;
    mutable std::mutex m_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
    std::multimap<TimeInterval, std::function<void()>> delayed_;
    TimeInterval clock_ = 0;
};

}  // namespace rx
