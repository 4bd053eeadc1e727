// The sweep on one thread and on two: the same pulses, so the ratio of the
// two times is the speed-up that the second core brings.
#include "sims/diffusion/model/escape_sweep.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SweepThreads(benchmark::State& state)
{
    // Six pulses at each of three sizes: enough pieces to share out evenly.
    const sims::SweepPlan plan{{20, 30, 40}, 6, 1000, 12345};
    for (auto _ : state) benchmark::DoNotOptimize(sims::runSweep(plan, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SweepThreads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
