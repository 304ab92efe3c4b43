// Web pages in the real app over the bundled data and its bundled site, on a display (run under
// xvfb-run with QT_QPA_PLATFORM=xcb): the first page opened in the program, which loads the web
// engine, and later ones. Each is timed from the scene's request to the page loaded (its title
// in the header) and the window painted; the screen's own first frame (header and an empty page)
// is a counter. The engine's libraries are looked for among the program's mappings before the
// first page opens, and the resident memory is read before and after.
#include "App/UI/Navigator/Scene.h"
#include "App/UI/Navigator/WebViewConfigs.h"
#include "App/UI/WebView/WebViewViewController.h"

#include "Domain/Services/SignedInStateUseCases.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "Rx/Traits/Single.h"

#include "LaunchedApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <vector>

namespace {

using bench::LaunchedApp;
using bench::runUntil;
using Clock = std::chrono::steady_clock;

// Whether a library whose file name contains `name` is mapped into this process.
bool libraryLoaded(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// The resident memory of this process, in MiB.
double residentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct WebPages {
    LaunchedApp launched{"veltora-bench-web", VELTORA_APP_BUNDLE};
    std::vector<foundation::URL> pages;
    bool engineLoadedAtLaunch = false;
    double launchMiB = 0;

    WebPages()
    {
        if (!launched.ready() || !launched.navigator())
            return;
        domain::WebViewUseCase addresses(launched.services()->localizedURLService());
        for (auto type : {domain::URLType::termsOfUse, domain::URLType::privacyPolicy, domain::URLType::conditionOfUse}) {
            bool done = false;
            auto asked = addresses.url(type).subscribe(
                [&](const foundation::URL& url) {
                    pages.push_back(url);
                    done = true;
                },
                [&](std::exception_ptr) { done = true; });
            runUntil([&] { return done; });
            asked.dispose();
        }
        // What a launch maps, measured now that the app runs.
        engineLoadedAtLaunch = libraryLoaded("libQt6WebEngineCore");
        launchMiB = residentMiB();
    }

    bool ready() const { return pages.size() == 3; }

    app::WebViewViewController* shownScreen() const
    {
        auto stack = launched.navigator()->navigationControllerForSelectedTab();
        auto presented = stack ? stack->presentedViewController() : nullptr;
        if (auto* inStack = dynamic_cast<ui::NavigationController*>(presented.get()))
            presented = inStack->topViewController();
        return dynamic_cast<app::WebViewViewController*>(presented.get());
    }

    // Opens the page; the screen's first frame in `screenMs`; true once the page is shown.
    bool open(const foundation::URL& url, double& screenMs)
    {
        const auto start = Clock::now();
        launched.navigator()->navigate(app::Scene::webView(app::WebViewConfigs(url, std::nullopt)));
        app::WebViewViewController* screen = nullptr;
        if (!runUntil([&] { return (screen = shownScreen()) != nullptr; }))
            return false;
        ui::Animation::finishAll();
        QCoreApplication::sendPostedEvents();
        launched.window().repaint();
        screenMs = millisecondsSince(start);
        if (!runUntil([&] { return screen->titleLabel().attributedText().has_value(); }))
            return false;
        launched.window().repaint();
        return true;
    }

    void close()
    {
        if (auto stack = launched.navigator()->navigationControllerForSelectedTab())
            if (auto presented = stack->presentedViewController())
                presented->dismiss(false);
        LaunchedApp::settle();
    }
};

WebPages& webPages()
{
    static WebPages* pages = new WebPages;  // lives to the end of the program
    return *pages;
}

// One iteration: only the first page of the program loads the engine.
void BM_FirstWebPageToPaintedFrame(benchmark::State& state)
{
    auto& web = webPages();
    if (!web.ready()) {
        state.SkipWithError("the app did not launch or gave no page addresses");
        return;
    }
    const bool loadedBefore = libraryLoaded("libQt6WebEngineCore");
    double screenMs = 0;
    bool shown = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        shown = web.open(web.pages[0], screenMs);
        state.SetIterationTime(millisecondsSince(start) / 1000.0);
    }
    state.counters["engine_loaded_at_launch"] = web.engineLoadedAtLaunch ? 1 : 0;
    state.counters["engine_loaded_before_first_page"] = loadedBefore ? 1 : 0;
    state.counters["engine_loaded_after"] = libraryLoaded("libQt6WebEngineCore") ? 1 : 0;
    state.counters["launch_MiB"] = web.launchMiB;
    state.counters["after_page_MiB"] = residentMiB();
    state.counters["screen_frame_ms"] = screenMs;
    web.close();
    if (!shown)
        state.SkipWithError("the first page did not load");
}
BENCHMARK(BM_FirstWebPageToPaintedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Later pages, the engine running: each iteration opens the next of three pages and closes it.
void BM_LaterWebPageToPaintedFrame(benchmark::State& state)
{
    auto& web = webPages();
    if (!web.ready()) {
        state.SkipWithError("the app did not launch or gave no page addresses");
        return;
    }
    std::size_t next = 1;
    double screenMs = 0;
    double screenTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool shown = web.open(web.pages[next++ % web.pages.size()], screenMs);
        state.SetIterationTime(millisecondsSince(start) / 1000.0);
        screenTotal += screenMs;
        state.PauseTiming();
        web.close();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("a page did not load");
            return;
        }
    }
    state.counters["screen_frame_ms"] = screenTotal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaterWebPageToPaintedFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);

}  // namespace
