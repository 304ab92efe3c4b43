// The membership card screen: from selecting the card tab to the card's first painted frame, and
// the cost of one step of the card's turn-over (one frame of the flip, painted). The card's view
// model runs on fakes of its use cases, with the app's fonts.
#include "App/Shared/UI/Styles/FontRegistry.h"
#include "App/Tests/Card/CardFakes.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/UI/Card/CardViewController.h"
#include "App/UI/Card/CardViewModel.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <benchmark/benchmark.h>

#include <QTest>

namespace {

using namespace app::testing;

struct CardTab {
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
    std::shared_ptr<ui::NavigationController> card;
    std::unique_ptr<ui::Window> window = std::make_unique<ui::Window>();
    std::shared_ptr<app::CardViewModel> viewModel;

    explicit CardTab(const std::string& passFolder)
    {
        viewModel = app::CardViewModel::make(
            std::make_shared<FakeProfileUseCase>(), std::make_shared<FakeLoginUseCase>(),
            std::make_shared<FakePackageUseCase>(), std::make_shared<FakeWebViewUseCase>(),
            std::make_shared<RecordingCardNavigator>(), false, rx::MainScheduler::instance(),
            std::make_shared<app::MembershipPassLibrary>(passFolder));
        card = std::make_shared<ui::NavigationController>(app::CardViewController::make(viewModel, false));
        tabs->setViewControllers({std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()),
                                  card});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        window->repaint();
    }
};

void setUp()
{
    // The app's texts and fonts, and a tracker that keeps the screen events.
    static AppTables* tables = nullptr;
    static AnalyticsRecorder* analytics = nullptr;
    if (!tables) {
        app::registerApplicationFonts();
        ui::installQtMainLoop();
        tables = new AppTables;
        analytics = new AnalyticsRecorder;
    }
    analytics->clear();
}

// Timed: the tab's selection, the card screen's loading and layout, and the paint of the window.
void BM_CardTabToFirstPaintedFrame(benchmark::State& state)
{
    setUp();
    foundation::testing::TemporaryDirectory passes;
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<CardTab>(passes.path().string());
        state.ResumeTiming();
        tab->tabs->setSelectedViewController(tab->card);
        QCoreApplication::sendPostedEvents();
        tab->window->repaint();
        state.PauseTiming();
        tab.reset();
        ui::Animation::finishAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    ui::Application::reset();
}
BENCHMARK(BM_CardTabToFirstPaintedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Timed: the paint of one frame of a running flip (the window with the turning card).
void BM_CardFlipFrame(benchmark::State& state)
{
    setUp();
    foundation::testing::TemporaryDirectory passes;
    CardTab tab(passes.path().string());
    tab.tabs->setSelectedViewController(tab.card);
    QCoreApplication::sendPostedEvents();
    for (auto _ : state) {
        state.PauseTiming();
        ui::Animation::finishAll();
        (void)tab.viewModel->flipAction().execute(rx::Unit());
        QTest::qWait(20);
        state.ResumeTiming();
        tab.window->repaint();
    }
    ui::Animation::finishAll();
    ui::Application::reset();
}
// Each frame waits 20 ms for the flip to move on; a fixed count keeps the run short.
BENCHMARK(BM_CardFlipFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace
