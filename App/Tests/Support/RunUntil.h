#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace app::testing {

// Runs the event loop until `done`, or false after a limit generous for a sanitizer build: for
// tests of the real app, whose data work takes its own time.
inline bool runUntil(const std::function<bool()>& done, qint64 limitMilliseconds = 180'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

}  // namespace app::testing
