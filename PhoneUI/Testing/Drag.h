#pragma once

#include "PhoneUI/Testing/RunUntil.h"
#include "PhoneUI/Views/ScrollView.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// A member's finger on a window, for tests and benchmarks alike (header only: the benchmarks
// build without the test harness).
namespace ui::test {

// How a drag moves: `steps` moves `stepMilliseconds` apart, then a pause of `holdMilliseconds`
// before the release (a finger that stops before it lifts flings nothing).
struct DragTiming {
    int steps = 8;
    int stepMilliseconds = 16;
    int holdMilliseconds = 150;
};

// Lifts the finger that `drag` left down at `at` (points of `window`).
inline void lift(QWidget* window, QPoint at)
{
    if (QWindow* handle = window ? window->windowHandle() : nullptr)
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// A finger pressed at `from` and dragged to `to` (points of `window`), then lifted: mouse events
// through the window, as the platform delivers them. With `release` false the finger stays down.
inline void drag(QWidget* window, QPoint from, QPoint to, DragTiming timing = {}, bool release = true)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    const int steps = std::max(1, timing.steps);
    for (int step = 1; step <= steps; ++step) {
        // The scroller measures the finger's speed by the clock, so the moves take real time.
        QTest::qWait(timing.stepMilliseconds);
        QTest::mouseMove(handle, from + (to - from) * step / steps);
    }
    if (timing.holdMilliseconds > 0)
        QTest::qWait(timing.holdMilliseconds);
    if (release)
        lift(window, to);
}

// Runs the event loop until no scroll view in `window` is dragged, gliding or springing back;
// false when one still moves after `limitMilliseconds`.
inline bool comeToRest(QWidget* window, int limitMilliseconds = 10'000)
{
    auto still = [window] {
        for (auto* child : window->findChildren<QWidget*>()) {
            const auto* scroll = dynamic_cast<const ScrollView*>(child);
            if (scroll && (scroll->isDragging() || scroll->isDecelerating()))
                return false;
        }
        return true;
    };
    return window && runUntil(still, limitMilliseconds);
}

}  // namespace ui::test
