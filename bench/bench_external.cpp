// The data services as the app meets them: the first import of the bundled data into an empty
// store, airport search over the bundled airports, and a warm start to the first airport shown.
// Each run keeps its store in a temporary folder; streams deliver on a main loop of our own.
#include "External/ServicesProvider.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Foundation/UserDefaults.h"
#include "Rx/Rx.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Schedulers/ManualMainLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using domain::UpdateState;
using domain::UpdateTask;

std::shared_ptr<rx::ManualMainLoop> mainLoop()
{
    static const auto loop = [] {
        auto installed = std::make_shared<rx::ManualMainLoop>();
        rx::MainScheduler::installLoop(installed);
        return installed;
    }();
    return loop;
}

// Runs the main loop until `done`, failing the benchmark on a stall rather than hanging.
void runUntil(const std::function<bool()>& done)
{
    if (!mainLoop()->runUntil(done, 60))
        throw std::runtime_error("the data services did not deliver within a minute");
}

// A home for one store, with the services built as the app builds them.
class Home {
public:
    Home()
        : defaults_(std::make_shared<foundation::UserDefaults>(folder_.path() / "defaults.json")),
          localize_(std::make_shared<localize::Localize>(localize::Tables{{"en", {}}, {"de", {}}}, defaults_))
    {
        mainLoop();
    }

    std::unique_ptr<external::ServicesProvider> open() const
    {
        external::ServicesOptions options;
        options.storeFile = folder_.path() / "data" / "store.sqlite";
        options.bundledData = VELTORA_BUNDLED_DATA;
        options.localize = localize_;
        return std::make_unique<external::ServicesProvider>(
            std::optional<std::string>("bench-device"), "OFFERS", VELTORA_LATEST_DATA, "", "https://example.com/",
            "https://join.example.com", "Analytics", options);
    }

private:
    foundation::testing::TemporaryDirectory folder_;
    std::shared_ptr<foundation::UserDefaults> defaults_;
    std::shared_ptr<localize::Localize> localize_;
};

// Runs the app's first update. Returns the time from its request until the bundled data is
// stored with its benefits computed; the rest of the update (fetching the latest data as
// pending) is awaited but not counted.
double firstUpdate(external::ServicesProvider& services)
{
    bool imported = false, ended = false;
    std::exception_ptr failure;
    Clock::time_point importedAt;
    const auto start = Clock::now();
    auto subscription = services.updateService()
                            ->update(domain::UpdateDetails(domain::UpdateMode::persistBundledThenRetrieve,
                                                           domain::Language("en"), false))
                            .observeOn(rx::MainScheduler::instance())
                            .subscribe(
                                [&](const UpdateState& state) {
                                    if (state.stateCase() == UpdateState::Case::didComplete &&
                                        state.task() == UpdateTask::computeBenefits) {
                                        importedAt = Clock::now();
                                        imported = true;
                                    }
                                },
                                [&](std::exception_ptr error) {
                                    failure = error;
                                    ended = true;
                                },
                                [&] { ended = true; });
    runUntil([&] { return ended; });
    subscription.dispose();
    if (failure || !imported)
        throw std::runtime_error("the first update failed");
    return std::chrono::duration<double>(importedAt - start).count();
}

// Subscribes to `stream` and runs the main loop until its first value has reached `use`.
template <class T, class Use>
void firstValue(const rx::Observable<T>& stream, Use&& use)
{
    bool delivered = false;
    std::exception_ptr failure;
    auto subscription = stream.take(1).subscribe(
        [&](const T& value) {
            use(value);
            delivered = true;
        },
        [&](std::exception_ptr error) { failure = error; });
    runUntil([&] { return delivered || failure != nullptr; });
    subscription.dispose();
    if (failure)
        std::rethrow_exception(failure);
}

void BM_FirstImportOfBundledData(benchmark::State& state)
{
    for (auto _ : state) {
        Home home;
        auto services = home.open();
        state.SetIterationTime(firstUpdate(*services));
    }
}
BENCHMARK(BM_FirstImportOfBundledData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AirportsMatching(benchmark::State& state)
{
    static const char* const terms[] = {"l", "lo", "lon", "z", "xq", "mü"};
    const std::string term = terms[state.range(0)];
    Home home;
    auto services = home.open();
    firstUpdate(*services);
    auto airports = services->airportsService();
    std::size_t found = 0;
    for (auto _ : state)
        firstValue(airports->airports(term, true), [&](const std::vector<domain::Airport>& list) { found = list.size(); });
    state.SetLabel("\"" + term + "\": " + std::to_string(found) + " airports");
}
BENCHMARK(BM_AirportsMatching)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// A warm start: the store holds the imported data; the services open it and the first airport
// reaches a subscriber.
void BM_WarmStartToFirstAirport(benchmark::State& state)
{
    Home home;
    firstUpdate(*home.open());
    for (auto _ : state) {
        auto services = home.open();
        firstValue(services->airportsService()->airport("LHR"),
                   [](const domain::Airport& airport) { benchmark::DoNotOptimize(airport.name().data()); });
        state.PauseTiming();
        services.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WarmStartToFirstAirport)->Unit(benchmark::kMillisecond);

// The first search after a warm start also reads the airports into memory.
void BM_WarmStartToFirstSearch(benchmark::State& state)
{
    Home home;
    firstUpdate(*home.open());
    std::size_t found = 0;
    for (auto _ : state) {
        auto services = home.open();
        firstValue(services->airportsService()->airports("l", true),
                   [&](const std::vector<domain::Airport>& list) { found = list.size(); });
        state.PauseTiming();
        services.reset();
        state.ResumeTiming();
    }
    state.SetLabel("\"l\": " + std::to_string(found) + " airports");
}
BENCHMARK(BM_WarmStartToFirstSearch)->Unit(benchmark::kMillisecond);

} // namespace
