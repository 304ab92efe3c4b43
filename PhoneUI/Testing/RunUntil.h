#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace ui::test {

// Runs the event loop until `done`; false once `limitMilliseconds` have passed without it.
inline bool runUntil(const std::function<bool()>& done, qint64 limitMilliseconds)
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

}  // namespace ui::test
