#pragma once

#include "Rx/Schedulers/MainLoop.h"

#include <chrono>

namespace ui {

// The reactive layer's main loop on Qt's event loop: work posted from any
// thread runs on the Qt main thread, in the order it was posted.
class QtMainLoop : public rx::MainLoop {
public:
    // Qt's timers wait at most an int of milliseconds (24.8 days); a longer
    // delay waits in steps of at most `longestWait`, checking the clock on
    // every wake.
    explicit QtMainLoop(std::chrono::milliseconds longestWait = std::chrono::hours(24));

    void post(std::function<void()> work) override;
    bool isMainThread() const override;
    void postAfter(rx::TimeInterval delay, std::function<void()> work) override;

private:
    // Main thread only.
    void runAt(rx::TimeInterval due, std::function<void()> work);

    const std::chrono::milliseconds longestWait_;
};

// Installs a QtMainLoop as the main scheduler's loop.
void installQtMainLoop();

} // namespace ui
