// One tick of the diffusion pulse at the largest settings, the model alone and
// as the window's pane draws it; and a whole pulse through the batch tool.
#include "batch/subcommand.h"
#include "scratch_main_window.h"
#include "simframe/sim_window.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/diffusion/model/diffusion_pulse.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int largestDisc = helioflux::FlowWalk::maxLayers;
constexpr int largestPulse = helioflux::DiffusionPulse::maxPhotons;

benchmark::Counter stepRate(std::int64_t steps)
{
    return benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void BM_DiffusionTickModel(benchmark::State& state)
{
    helioflux::RandomSource random(12345);
    helioflux::DiffusionPulse pulse(largestDisc, largestPulse);
    pulse.start();
    std::int64_t steps = 0;
    for (auto _ : state) {
        steps += pulse.tick(random).moving;
        if (pulse.finished()) pulse.start();
    }
    state.counters["photon_steps"] = stepRate(steps);
}
BENCHMARK(BM_DiffusionTickModel);

void BM_DiffusionTickDrawn(benchmark::State& state)
{
    ScratchMainWindow scratch(12345);
    auto& window = scratch.open<sims::DiffusionWindow>(2);
    ScratchMainWindow::enter(window, sims::DiffusionWindow::cmLayers, std::to_string(largestDisc));
    ScratchMainWindow::enter(window, sims::DiffusionWindow::cmPhotons, std::to_string(largestPulse));
    window.pressButton(simframe::idRun);
    const helioflux::DiffusionPulse& pulse = window.animation().pulse();
    std::int64_t steps = 0;
    for (auto _ : state) {
        window.animation().tickTimer(sims::DiffusionAnimation::pulseTimer);
        steps += pulse.photonCount() - pulse.escapedCount();  // the photons that moved
        if (!window.animation().running()) window.pressButton(simframe::idRun);
    }
    state.counters["photon_steps"] = stepRate(steps);
}
BENCHMARK(BM_DiffusionTickDrawn);

void BM_DiffusionPulseBatch(benchmark::State& state)
{
    const std::vector<std::string> words = {"diffusion", "--layers", std::to_string(largestDisc), "--photons",
                                            std::to_string(largestPulse), "--seed", "12345"};
    // The same pulse every time: count its photon steps once.
    std::int64_t stepsPerPulse = 0;
    helioflux::RandomSource random(12345);
    helioflux::DiffusionPulse pulse(largestDisc, largestPulse);
    pulse.start();
    while (!pulse.finished()) stepsPerPulse += pulse.tick(random).moving;

    for (auto _ : state) {
        std::string out, err;
        benchmark::DoNotOptimize(batch::runTool(words, out, err));
    }
    state.counters["photon_steps"] = stepRate(stepsPerPulse * state.iterations());
}
BENCHMARK(BM_DiffusionPulseBatch)->Unit(benchmark::kMillisecond);

} // namespace
