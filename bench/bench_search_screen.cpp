// The airport search screen of the real app over the bundled data (4,517 airports): from the end
// of the typing pause to the ranked rows laid out in the results table. The pause itself runs on a
// test scheduler, so only the work after it is timed.
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/Search/SearchResultCell.h"
#include "App/UI/Search/SearchViewController.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include "LaunchedApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using bench::runUntil;

// Scenes the screen asks for go nowhere: only the rows are measured.
struct NoNavigation final : app::AppNavigatorType {
    rx::BehaviorSubject<app::Tab> selected{app::Tab::home};
    rx::Observable<app::Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<app::Tab>&) override {}
    void navigate(const app::Scene&) override {}
};

// The app launched once in a home of its own, its bundled data imported, and the search screen
// pushed in a window of its own.
struct SearchScreen {
    bench::LaunchedApp launched{"veltora-bench-search", VELTORA_APP_BUNDLE};
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>(0, 0.001);
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> stack;
    app::SearchViewController* screen = nullptr;
    bool ready = false;

    SearchScreen()
    {
        if (!launched.ready())
            return;
        auto navigator = std::make_shared<app::SearchNavigator>(launched.services(), std::make_shared<NoNavigation>(),
                                                                std::nullopt, scheduler);
        auto controller = navigator->start();
        screen = static_cast<app::SearchViewController*>(controller.get());
        stack = std::make_shared<ui::NavigationController>(std::move(controller));
        window = std::make_unique<ui::Window>();
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        QCoreApplication::processEvents();
        ready = true;
    }

    // Types `term` and lets the pause pass; true once the rows of its first result are laid out.
    std::string firstRowAfterPause(const std::string& term)
    {
        auto& field = screen->searchTextFieldView().textField();
        field.setText(term);
        field.sendActions(ui::ControlEvent::editingChanged);
        scheduler->advanceTo(scheduler->clock() + 300);
        std::string first;
        auto& table = screen->tableView();
        runUntil([&] {
            if (table.isHidden())
                return false;
            table.layoutIfNeeded();
            auto* cell = dynamic_cast<app::SearchResultCell*>(table.cellForRow(ui::IndexPath{0, 0}));
            if (!cell || !cell->searchResult())
                return false;
            first = cell->searchResult()->identifier;
            return true;
        });
        return first;
    }
};

SearchScreen& searchScreen()
{
    static SearchScreen* screen = new SearchScreen;  // lives to the end of the program
    return *screen;
}

const std::vector<std::string> terms = {"lon", "new yo", "par", "a", "heathrow", "z\xC3\xBC" "rich"};

// Manual times: from the pause's end to the rows on screen. Each iteration searches a term that
// differs from the one before, so every one replaces the rows.
void BM_SearchTermToRowsAfterPause(benchmark::State& state)
{
    auto& screen = searchScreen();
    if (!screen.ready) {
        state.SkipWithError("the app did not launch with its bundled data");
        return;
    }
    const std::string& term = terms[static_cast<std::size_t>(state.range(0))];
    const std::string other = "xyzzy";
    std::string first;
    for (auto _ : state) {
        state.PauseTiming();
        screen.screen->searchTextFieldView().textField().setText(other);
        screen.screen->searchTextFieldView().textField().sendActions(ui::ControlEvent::editingChanged);
        screen.scheduler->advanceTo(screen.scheduler->clock() + 300);
        runUntil([&] { return screen.screen->tableView().isHidden(); });
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        first = screen.firstRowAfterPause(term);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("'" + term + "' first " + first);
}
BENCHMARK(BM_SearchTermToRowsAfterPause)
    ->DenseRange(0, static_cast<int>(terms.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The data service's share: the same terms asked of the airports service, to their first list.
void BM_AirportsServiceMatching(benchmark::State& state)
{
    auto& screen = searchScreen();
    if (!screen.ready) {
        state.SkipWithError("the app did not launch with its bundled data");
        return;
    }
    const std::string& term = terms[static_cast<std::size_t>(state.range(0))];
    auto service = screen.launched.services()->airportsService();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool delivered = false;
        rx::DisposeBag bag;
        service->airports(term, false)
            .subscribe([&](const std::vector<domain::Airport>& airports) {
                found = airports.size();
                delivered = true;
            })
            .disposed(bag);
        runUntil([&] { return delivered; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("'" + term + "' " + std::to_string(found) + " candidates");
}
BENCHMARK(BM_AirportsServiceMatching)
    ->DenseRange(0, static_cast<int>(terms.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
