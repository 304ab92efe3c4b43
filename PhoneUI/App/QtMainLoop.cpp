#include "PhoneUI/App/QtMainLoop.h"

#include "Rx/Schedulers/MainScheduler.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace ui {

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
    const int milliseconds = int(std::max(0.0, std::ceil(delay * 1000)));
    post([milliseconds, work = std::move(work)]() mutable {
        QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(work));
    });
}

void installQtMainLoop()
{
    rx::MainScheduler::installLoop(std::make_shared<QtMainLoop>());
}

} // namespace ui
