#include "PhoneUI/App/Application.h"


#include "PhoneUI/App/QtMainLoop.h"

#include <QApplication>

#include <algorithm>
#include <limits>

namespace ui {
namespace {
std::unique_ptr<Application>& instance()
{
    static std::unique_ptr<Application> app;
    return app;
}
} // namespace

int Application::main(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate)
{
    QApplication qtApp(argc, argv);
    Application& app = shared();
    app.setDelegate(std::move(delegate));
    app.launch();
    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit, [] { Application::shared().terminate(); });
    const int code = QApplication::exec();
    reset();
    return code;
}

Application& Application::shared()
{
    auto& app = instance();
    if (!app)
        app.reset(new Application);
    return *app;
}

Application* Application::sharedIfExists()
{
    return instance().get();
}

void Application::reset()
{
    instance().reset();
}

bool Application::launch()
{
    if (launched_)
        return true;
    launched_ = true;
    installQtMainLoop();
    const bool result = delegate_ ? delegate_->didFinishLaunching(*this) : true;
    state_ = State::active;
    if (delegate_)
        delegate_->didBecomeActive(*this);
    return result;
}

double Application::backgroundTimeRemaining() const
{
    if (state_ != State::background)
        return std::numeric_limits<double>::max();
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - backgroundSince_).count();
    return std::max(0.0, backgroundTimeBudget - spent);
}

void Application::enterBackground()
{
    if (state_ == State::background || !launched_ || terminated_)
        return;
    if (state_ == State::active && delegate_)
        delegate_->willResignActive(*this);
    state_ = State::background;
    backgroundSince_ = std::chrono::steady_clock::now();
    if (delegate_)
        delegate_->didEnterBackground(*this);
}

void Application::enterForeground()
{
    if (state_ != State::background || terminated_)
        return;
    state_ = State::inactive;
    if (delegate_)
        delegate_->willEnterForeground(*this);
    state_ = State::active;
    if (delegate_)
        delegate_->didBecomeActive(*this);
}

void Application::terminate()
{
    if (terminated_ || !launched_)
        return;
    terminated_ = true;
    if (delegate_)
        delegate_->willTerminate(*this);
}

} // namespace ui
