#include "support/random_source.h"

#include <benchmark/benchmark.h>

// The draw every model step makes at least once.
static void BM_RealDraw(benchmark::State& state)
{
    support::RandomSource random(12345);
    for (auto _ : state) benchmark::DoNotOptimize(random.nextReal());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RealDraw);
