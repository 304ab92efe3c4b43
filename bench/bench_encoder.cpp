// Redemption codes over a 29-character alphabet, as the offer code screen asks for them.
#include <benchmark/benchmark.h>

#include "Domain/Base29Encoder/Encoder.h"

namespace {

void BM_EncodeRedemptionCode(benchmark::State& state) {
    const domain::Encoder encoder("ABCDEFGHJKLMNPQRSTUVWXYZ23456", "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    const domain::Offer offer("O1", "Title", "Description", {}, "3", {}, "", 0, domain::OfferCategory::spa, {}, {},
                              true);
    const domain::Outlet outlet("S1", "40213", "Shop", std::nullopt, "LHR", "", "", "");
    std::int64_t token = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encoder.encode(offer, outlet, token++));
    }
}
BENCHMARK(BM_EncodeRedemptionCode);

}  // namespace
