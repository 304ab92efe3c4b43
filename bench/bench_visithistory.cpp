// The visit history of a member with 2,000 visits over 20 years (generated here, over fake
// services that serve the bundled lounge pictures): the screen opened to its first painted frame,
// the row views alive while it is scrolled to the end, and a refresh in which one visit changed.
// The window it is pushed in is made, and the screen torn down, outside the timing.
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/AnalyticsTracker.h"
#include "App/Analytics/Assembly.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/Shared/UI/Styles/FontRegistry.h"
#include "App/UI/VisitHistory/VisitHistoryNavigator.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/Calendar.h"
#include "Localize/Localize.h"
#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/App/Window.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

constexpr int visitCount = 2000;
constexpr int loungeCount = 60;

struct NoAnalytics final : app::AnalyticsTracker {
    void track(const app::AnalyticsEvent&) override {}
};

struct NoNavigation final : app::AppNavigatorType, app::ActivityViewPresenterType {
    rx::Observable<app::Tab> currentlySelectedTab() const override { return rx::Observable<app::Tab>::never(); }
    void popTabsToRoot(const std::vector<app::Tab>&) override {}
    void navigate(const app::Scene&) override {}
    using ActivityViewPresenterType::showActivityIndicator;
    void showActivityIndicator(app::ActivityViewPresenterStyle) override {}
    void hideActivityIndicator() override {}
};

// A letter and a number ("L7"), appended rather than prepended, which the optimiser reads better.
std::string code(char letter, int number)
{
    std::string text(1, letter);
    text += std::to_string(number);
    return text;
}

void settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A member with a visit every three to four days for twenty years, in sixty lounges.
std::shared_ptr<domain::testing::FakeServicesProvider> memberWithManyVisits()
{
    auto services = std::make_shared<domain::testing::FakeServicesProvider>();
    const foundation::Date start = *foundation::Calendar(foundation::Region{"en_GB", "UTC"})
                                        .date(foundation::DateComponents{.year = 2006, .month = 1, .day = 1});
    std::vector<domain::Visit> visits;
    for (int i = 0; i < visitCount; ++i) {
        const foundation::Date date = start + (i * 3.65 + 0.4) * 86400.0;
        visits.emplace_back(code('V', 100000 + i), date, date + 86400.0, code('L', i % loungeCount),
                            1 + i % 4, "GBP", 27.5 * (i % 4));
    }
    services->visitHistory->storedVisits.onNext(visits);
    services->visitHistory->onUpdate = [] { return rx::Completable::empty(); };
    services->airports->onLounge = [](const std::string& code) {
        return rx::Observable<domain::Lounge>::just(domain::Lounge(code, "Lounge " + code, "A" + code,
                                                                   std::optional<std::string>("T" + code), "", "", "",
                                                                   "", {}));
    };
    services->airports->onTerminal = [](const std::string& code) {
        return rx::Observable<domain::Terminal>::just(domain::Terminal(code, "Terminal " + code, "A"));
    };
    services->airports->onAirport = [](const std::string& code) {
        return rx::Observable<domain::Airport>::just(domain::Airport(code, "Airport " + code, "City", "Country", true, false));
    };
    // The data set's lounge pictures, a different one for each of the first lounges.
    auto pictures = std::make_shared<std::map<std::string, foundation::Data>>();
    for (const auto& entry : std::filesystem::directory_iterator(VELTORA_LOUNGE_PICTURES)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        pictures->emplace("lounges/" + entry.path().filename().string(), foundation::Data(bytes));
    }
    services->airports->onLoungeImages = [pictures](const std::string& code) {
        auto picture = pictures->begin();
        std::advance(picture, std::stoi(code.substr(1)) % static_cast<int>(pictures->size()));
        return rx::Observable<std::vector<domain::Image>>::just(
            {domain::Image(foundation::URL::fromString(picture->first), code, 1)});
    };
    services->images->onData = [pictures](const foundation::URL& url) {
        return rx::Observable<foundation::Data>::just(pictures->at(url.absoluteString()));
    };
    return services;
}

struct Environment {
    Environment()
    {
        // Kept to the end of the program: a widgets application destroyed at exit would remove
        // the app's fonts after Qt's font cache is gone.
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        app::registerApplicationFonts();
        ui::installQtMainLoop();
        app::Assembly::analyticsService().analyticsTracers = {std::make_shared<NoAnalytics>()};
        localize::Localize::setShared(std::make_shared<localize::Localize>(
            std::filesystem::path(VELTORA_APP_RESOURCES) / "Localization",
            std::make_shared<foundation::UserDefaults>(std::filesystem::temp_directory_path() /
                                                       "veltora-bench-visits-defaults.plist")));
        foundation::Region::install(foundation::Region{"en_GB", "Europe/London"});
    }
};

// The screen pushed on a navigation stack in a window, its visits shown.
struct OpenScreen {
    // The window with its stack; nothing pushed yet.
    OpenScreen()
    {
        stack = std::make_shared<app::AppNavigationController>(std::make_shared<ui::ViewController>());
        window = std::make_unique<ui::Window>();
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        settle();
    }
    explicit OpenScreen(std::shared_ptr<domain::testing::FakeServicesProvider> services) : OpenScreen() { open(services); }

    void open(std::shared_ptr<domain::testing::FakeServicesProvider> services)
    {
        auto appNavigator = std::make_shared<NoNavigation>();
        navigator = std::make_shared<app::VisitHistoryNavigator>(services, appNavigator, appNavigator);
        auto controller = navigator->start();
        screen = static_cast<app::VisitHistoryViewController*>(controller.get());
        stack->pushViewController(controller, false);
        settle();
        window->repaint();
    }
    ~OpenScreen()
    {
        stack.reset();
        window.reset();
        settle();
    }

    std::shared_ptr<app::VisitHistoryNavigator> navigator;
    std::shared_ptr<ui::NavigationController> stack;
    std::unique_ptr<ui::Window> window;
    app::VisitHistoryViewController* screen = nullptr;
};

const Environment& environment()
{
    static Environment* instance = new Environment;
    return *instance;
}

void BM_VisitHistoryOpenedToFirstPaintedFrame(benchmark::State& state)
{
    environment();
    const auto services = memberWithManyVisits();
    std::size_t rows = 0;
    std::size_t cellsAlive = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenScreen>();
        state.ResumeTiming();
        open->open(services);
        state.PauseTiming();
        rows = open->screen->tableView().indexPathsForVisibleItems().size();
        // Scrolled to the end a screen at a time: only what is shown (and a few for reuse) lives.
        auto& table = open->screen->tableView();
        cellsAlive = table.cellCount();
        for (double y = 0; y < table.contentSize().height(); y += table.height()) {
            table.setContentOffset(QPointF(0, y));
            cellsAlive = std::max(cellsAlive, table.cellCount());
        }
        open.reset();
        state.ResumeTiming();
    }
    state.counters["rows_on_screen"] = double(rows);
    state.counters["most_row_views_alive"] = double(cellsAlive);
}
BENCHMARK(BM_VisitHistoryOpenedToFirstPaintedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RefreshWithOneVisitChanged(benchmark::State& state)
{
    environment();
    const auto services = memberWithManyVisits();
    OpenScreen open(services);
    auto& table = open.screen->tableView();
    auto visits = services->visitHistory->storedVisits.value();
    std::size_t shownAnew = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The newest visit (on screen, first row) gains a visitor; the rest stay as they are.
        auto newest = std::max_element(visits.begin(), visits.end(), [](const domain::Visit& a, const domain::Visit& b) {
            return a.visitDate() < b.visitDate();
        });
        *newest = domain::Visit(newest->visitReference(), newest->visitDate(), newest->creationDate(),
                                code('L', ++round % loungeCount), newest->totalVisitors(),
                                newest->memberChargeCurrency(), newest->memberChargeFee());
        auto reused = std::make_shared<std::set<ui::IndexPath>>();
        for (const auto& path : table.indexPathsForVisibleItems())
            rx::Disposable::create([reused, path] { reused->insert(path); }).disposed(table.cellForRow(path)->disposeBag());
        state.ResumeTiming();
        services->visitHistory->storedVisits.onNext(visits);
        settle();
        open.window->repaint();
        state.PauseTiming();
        shownAnew = reused->size();
        state.ResumeTiming();
    }
    state.counters["rows_shown_anew"] = double(shownAnew);
}
BENCHMARK(BM_RefreshWithOneVisitChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
