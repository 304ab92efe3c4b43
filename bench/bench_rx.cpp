#include <benchmark/benchmark.h>

#include "Rx/Rx.h"

namespace {

constexpr int elementCount = 1'000'000;

rx::Observable<int> chain(const rx::Observable<int>& source) {
    return source.map([](int v) { return v + 1; })
        .filter([](int v) { return v % 3 != 0; })
        .map([](int v) { return v * 2; })
        .distinctUntilChanged()
        .take(elementCount);
}

// 10^6 elements through map, filter, map, distinctUntilChanged, take.
void BM_ChainThroughput(benchmark::State& state) {
    auto source = rx::Observable<int>::create([](rx::AnyObserver<int> observer) {
        for (int i = 0; i < elementCount; ++i) observer.onNext(i);
        observer.onCompleted();
        return rx::Disposable();
    });
    auto pipeline = chain(source);
    for (auto _ : state) {
        long long sum = 0;
        auto d = pipeline.subscribe([&](int v) { sum += v; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * elementCount);
}
BENCHMARK(BM_ChainThroughput)->Unit(benchmark::kMillisecond);

// The same chain fed from a list, which emits one element per trampoline step.
void BM_ChainThroughputFromList(benchmark::State& state) {
    std::vector<int> elements(elementCount);
    for (int i = 0; i < elementCount; ++i) elements[i] = i;
    auto pipeline = chain(rx::Observable<int>::from(std::move(elements)));
    for (auto _ : state) {
        long long sum = 0;
        auto d = pipeline.subscribe([&](int v) { sum += v; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * elementCount);
}
BENCHMARK(BM_ChainThroughputFromList)->Unit(benchmark::kMillisecond);

// Subscribing to and disposing a five-operator chain over a subject.
void BM_SubscribeAndDispose(benchmark::State& state) {
    rx::PublishSubject<int> subject;
    auto pipeline = chain(subject.asObservable());
    for (auto _ : state) {
        auto d = pipeline.subscribe([](int) {});
        d.dispose();
    }
}
BENCHMARK(BM_SubscribeAndDispose);

}  // namespace
