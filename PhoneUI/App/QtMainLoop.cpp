#include "PhoneUI/App/QtMainLoop.h"

#include "Rx/Schedulers/MainScheduler.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

QtMainLoop::QtMainLoop(std::chrono::milliseconds longestWait)
    : longestWait_(std::clamp(longestWait, std::chrono::milliseconds(1),
                              std::chrono::milliseconds(std::numeric_limits<int>::max())))
{
}

void QtMainLoop::post(std::function<void()> work)
{
    // Queued calls to one receiver are delivered in the order they were posted.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

bool QtMainLoop::isMainThread() const
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void QtMainLoop::postAfter(rx::TimeInterval delay, std::function<void()> work)
{
    const rx::TimeInterval due = now() + std::max(0.0, delay);
    post([self = std::static_pointer_cast<QtMainLoop>(shared_from_this()), due, work = std::move(work)]() mutable {
        self->runAt(due, std::move(work));
    });
}

void QtMainLoop::runAt(rx::TimeInterval due, std::function<void()> work)
{
    const double remaining = std::max(0.0, std::ceil((due - now()) * 1000));
    if (remaining <= static_cast<double>(longestWait_.count())) {
        QTimer::singleShot(static_cast<int>(remaining), QCoreApplication::instance(), std::move(work));
        return;
    }
    // One step of a longer wait; the clock decides on waking what is left.
    QTimer::singleShot(static_cast<int>(longestWait_.count()), QCoreApplication::instance(),
                       [self = std::static_pointer_cast<QtMainLoop>(shared_from_this()), due,
                        work = std::move(work)]() mutable { self->runAt(due, std::move(work)); });
}

void installQtMainLoop()
{
    rx::MainScheduler::installLoop(std::make_shared<QtMainLoop>());
}

} // namespace ui
