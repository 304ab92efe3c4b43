// One typed term searched and ranked over the real airports, answered by an in-memory airports
// service that offers every airport as a candidate: the whole list is matched each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Domain/Testing/AirportsFile.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/UseCase/FetchAirportsListForSearchUseCase.h"

namespace {

const std::vector<domain::Airport>& realAirports() {
    static const std::vector<domain::Airport> airports = domain::testing::loadAirports(VELTORA_AIRPORTS_JSON);
    return airports;
}

// Each repetition is built from its own texts, as airports read from a store would be: copies
// would share theirs and fit the caches better than real data.
std::vector<domain::Airport> repeated(std::size_t times) {
    std::vector<domain::Airport> airports;
    airports.reserve(realAirports().size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        for (const auto& a : realAirports()) {
            airports.emplace_back(a.code(), a.name(), a.city(), a.country(), a.hasLoungeBenefits(), a.hasOfferBenefits());
        }
    }
    return airports;
}

const std::vector<std::string> terms = {"l", "lo", "lon", "lond", "londo", "london", "z\xC3\xBC", "sao pa", "new yo",
                                        "a"};

// state.range(0): index into terms; state.range(1): copies of the airport list.
void BM_SearchAndRankAirports(benchmark::State& state) {
    const auto services = std::make_shared<domain::testing::FakeServicesProvider>();
    const auto airports = repeated(static_cast<std::size_t>(state.range(1)));
    const auto candidates = rx::Observable<std::vector<domain::Airport>>::just(airports);
    services->airports->onAirports = [&](const std::string&, bool) { return candidates; };
    domain::FetchAirportsListForSearchUseCase useCase(services->airports, services->authentication);
    const std::string& term = terms[static_cast<std::size_t>(state.range(0))];

    std::size_t found = 0;
    for (auto _ : state) {
        useCase.searchTerm().setValue(term);
        auto subscription = useCase.airports().take(1).subscribe(
            [&](const std::vector<domain::AirportSearchMatch>& matches) { found = matches.size(); });
        subscription.dispose();
        services->log->clear();
    }
    state.SetLabel("'" + term + "' " + std::to_string(found) + " of " + std::to_string(airports.size()));
}
BENCHMARK(BM_SearchAndRankAirports)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {1, 10}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
