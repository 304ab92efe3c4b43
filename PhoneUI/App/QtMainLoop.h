#pragma once

#include "Rx/Schedulers/MainLoop.h"

namespace ui {

// The reactive layer's main loop on Qt's event loop: work posted from any
// thread runs on the Qt main thread, in the order it was posted.
class QtMainLoop : public rx::MainLoop {
public:
    void post(std::function<void()> work) override;
    bool isMainThread() const override;
    void postAfter(rx::TimeInterval delay, std::function<void()> work) override;
};

// Installs a QtMainLoop as the main scheduler's loop.
void installQtMainLoop();

} // namespace ui
