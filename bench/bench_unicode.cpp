// Unicode helpers on the texts of an airport search: names compared, hashed, folded and split.
#include "Foundation/Unicode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace unicode = foundation::unicode;

namespace {

const std::string asciiName = "London Heathrow Terminal 5";
const std::string composedName = "Zürich Flughafen Besucherterrasse";
const std::string decomposedName = "Zu\u0308rich Flughafen Besucherterrasse";

void canonicallyEqualAscii(benchmark::State& state)
{
    const std::string other = "London Heathrow Terminal 4";
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::canonicallyEqual(asciiName, other));
}
BENCHMARK(canonicallyEqualAscii);

void canonicallyEqualComposedAgainstDecomposed(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::canonicallyEqual(composedName, decomposedName));
}
BENCHMARK(canonicallyEqualComposedAgainstDecomposed);

void canonicalHashComposed(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::canonicalHash(composedName));
}
BENCHMARK(canonicalHashComposed);

void foldAscii(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::FoldedText(asciiName));
}
BENCHMARK(foldAscii);

void foldWithDiacritics(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::FoldedText(composedName));
}
BENCHMARK(foldWithDiacritics);

void graphemeClustersWithDiacritics(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(unicode::graphemeClusters(composedName));
}
BENCHMARK(graphemeClustersWithDiacritics);

} // namespace
