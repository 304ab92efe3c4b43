// Launch cost of the app beside a bare Qt Widgets window: the first painted frame of the splash,
// and a warm launch (bundled data already imported) to the home tab with its data update done.
#include "App/App/AppDelegate.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "Rx/Schedulers/MainLoop.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// A home of its own, with the app's resources; made once per program.
void prepareHome()
{
    static const bool prepared = [] {
        const auto home = std::filesystem::temp_directory_path() / "veltora-bench-launch";
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("VELTORA_DATA_DIR", (home / "store").c_str(), 1);
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
        foundation::UserDefaults::setStandard(std::make_shared<foundation::UserDefaults>(home / "defaults.plist"));
        return true;
    }();
    (void)prepared;
}

bool runUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 60'000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Notes the first paint in a window: of the window itself, or of a view in it, as a view that
// covers the window with an opaque colour spares the window its own paint.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted = static_cast<QWidget*>(watched)->window() == &window_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

// Runs the event loop, as after launching, until the window has painted its first frame: one
// turn of the loop at a time, so that the time ends with the turn that painted, not with work
// that comes after it.
bool firstFrame(QWidget& window)
{
    FirstPaint paint(window);
    QElapsedTimer timer;
    timer.start();
    while (!paint.painted) {
        if (timer.elapsed() > 60'000) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each run starts from nothing, as a program does: the Qt application is made and ended in it.
struct QtProgram {
    int argc = 1;
    char name[8] = "veltora";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

// The main loop with its delayed work held back: the splash's waits (1 s before it closes, 4 s
// before its indicator shows) are not part of any figure, and a run ends them at once instead of
// waiting for them, before its Qt application goes.
class HeldDelaysLoop final : public rx::MainLoop {
public:
    explicit HeldDelaysLoop(std::shared_ptr<rx::MainLoop> qt) : qt_(std::move(qt)) {}

    void post(std::function<void()> work) override { qt_->post(std::move(work)); }
    bool isMainThread() const override { return qt_->isMainThread(); }
    void postAfter(rx::TimeInterval delay, std::function<void()> work) override
    {
        held_.emplace(now() + delay, std::move(work));
    }
    rx::TimeInterval now() const override { return qt_->now(); }

    // Runs the held work in due order, and what it holds back in turn, with its animations.
    void runHeld()
    {
        while (!held_.empty()) {
            auto work = std::move(held_.begin()->second);
            held_.erase(held_.begin());
            work();
            ui::Animation::finishAll();
            QCoreApplication::processEvents();
        }
    }

private:
    std::shared_ptr<rx::MainLoop> qt_;
    std::multimap<rx::TimeInterval, std::function<void()>> held_;
};

// The app launched as the process entry launches it, on an application of its own.
struct AppLaunch {
    QtProgram program;
    std::shared_ptr<app::AppDelegate> delegate = std::make_shared<app::AppDelegate>();
    std::shared_ptr<HeldDelaysLoop> loop;

    AppLaunch()
    {
        ui::Application::shared().setDelegate(delegate);
        ui::Application::shared().launch();
        // Launching installs the Qt loop; the splash's waits are only scheduled after it.
        loop = std::make_shared<HeldDelaysLoop>(rx::MainScheduler::loop());
        rx::MainScheduler::installLoop(loop);
    }
    // Lets the update run to its end and the splash close, so that nothing of this launch runs
    // into the next one or outlives its Qt application.
    ~AppLaunch()
    {
        waitForCompletedUpdate();
        loop->runHeld();
        ui::Application::shared().setDelegate(nullptr);
        ui::Application::reset();
        delegate.reset();
        loop->runHeld();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool waitForCompletedUpdate() const
    {
        if (!delegate->appCoordinator()) {
            return false;
        }
        bool completed = false;
        rx::DisposeBag bag;
        delegate->appCoordinator()
            ->loadingState()
            .subscribe([&](app::LoadingState state) { completed = state == app::LoadingState::completed; })
            .disposed(bag);
        return runUntil([&] { return completed; });
    }
};

// Manual times: each iteration counts from the start of its Qt application to its first painted
// frame, not the teardown after it.
void BM_BareQtWindowFirstFrame(benchmark::State& state)
{
    prepareHome();
    for (auto _ : state) {
        const auto start = Clock::now();
        QtProgram program;
        QWidget window;
        window.resize(390, 844);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel("Home"));
        window.show();
        if (!firstFrame(window)) {
            state.SkipWithError("no frame");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_BareQtWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LaunchToSplashFirstFrame(benchmark::State& state)
{
    prepareHome();
    { AppLaunch warmUp; } // the bundled data is imported once, before any timing
    for (auto _ : state) {
        const auto start = Clock::now();
        AppLaunch launch;
        if (!firstFrame(*launch.delegate->window())) {
            state.SkipWithError("no frame");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_LaunchToSplashFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// To the home tab with its data update done; the splash then closes after its fixed 1.3 s.
void BM_WarmLaunchToHome(benchmark::State& state)
{
    prepareHome();
    { AppLaunch warmUp; }
    for (auto _ : state) {
        const auto start = Clock::now();
        AppLaunch launch;
        if (!launch.waitForCompletedUpdate()) {
            state.SkipWithError("the data update did not complete");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_WarmLaunchToHome)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
