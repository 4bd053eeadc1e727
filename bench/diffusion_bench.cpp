// One tick of the diffusion pulse at the largest settings, the model alone and
// as the window's pane draws it; and a whole pulse three ways: a bare loop of
// the same arithmetic (the floor), the model, and the batch tool.
#include "batch/subcommand.h"
#include "scratch_main_window.h"
#include "simframe/sim_window.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/common/model/layered_disc.h"
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "ui/sim_window_driver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <math.h>

#include <cstdint>
#include <vector>

using testing_support::press;
using testing_support::tick;

namespace {

constexpr int largestDisc = sims::LayeredDisc::maxLayers;
constexpr int largestPulse = sims::DiffusionPulse::maxPhotons;

benchmark::Counter stepRate(std::int64_t steps)
{
    return benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void BM_DiffusionTickModel(benchmark::State& state)
{
    support::RandomSource random(12345);
    sims::DiffusionPulse pulse(largestDisc, largestPulse);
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
    auto& window = scratch.open<sims::DiffusionWindow>("diffusion");
    ScratchMainWindow::enter(window, menus::layers, std::to_string(largestDisc));
    ScratchMainWindow::enter(window, menus::pulsePhotons, std::to_string(largestPulse));
    press(window.runButton());
    const sims::DiffusionPulse& pulse = window.animation().pulse();
    std::int64_t steps = 0;
    for (auto _ : state) {
        tick(window.animation());
        steps += pulse.photonCount() - pulse.escapedCount();  // the photons that moved
        if (!window.animation().running()) press(window.runButton());
    }
    state.counters["photon_steps"] = stepRate(steps);
}
BENCHMARK(BM_DiffusionTickDrawn);

constexpr std::uint32_t pulseSeed = 12345;

// The pulse as a bare loop: the same draws and 80-bit arithmetic as the
// model, none of its structure. Returns the final tick and the photon steps.
struct FloorRun {
    int ticks = 0;
    std::int64_t steps = 0;
};
FloorRun floorPulse(int layers, int photons, std::uint32_t seed)
{
    const long double centre = 192.5L, turn = 6.283185307179586477L, rim = 2 * layers;
    std::vector<long double> x(photons, centre), y(photons, centre), dir(photons, 0.0L), dist(photons, 0.0L);
    FloorRun run;
    for (int moving = photons; moving > 0;) {
        ++run.ticks;
        moving = 0;
        for (int i = 0; i < photons; ++i) {
            if (dist[i] >= rim) continue;
            ++moving;
            seed = seed * 134775813u + 1u;
            dir[i] += static_cast<long double>(seed ^ 0x80000000u) / 4294967296.0L * turn;
            if (dir[i] > turn) dir[i] -= turn;
            long double s, c;
            sincosl(dir[i], &s, &c);
            x[i] += c * 2.0L;
            y[i] += s * 2.0L;
            dist[i] = sqrtl((x[i] - centre) * (x[i] - centre) + (y[i] - centre) * (y[i] - centre));
        }
        run.steps += moving;
    }
    return run;
}

void BM_DiffusionPulseFloor(benchmark::State& state)
{
    FloorRun run;
    for (auto _ : state) benchmark::DoNotOptimize(run = floorPulse(largestDisc, largestPulse, pulseSeed));
    // The floor must be the same walk: its last tick is the model's.
    support::RandomSource random(pulseSeed);
    if (run.ticks != sims::runDiffusionPulse(random, largestDisc, largestPulse)->ticks)
        state.SkipWithError("the bare loop walks differently from the model");
    state.counters["photon_steps"] = stepRate(run.steps * state.iterations());
}
BENCHMARK(BM_DiffusionPulseFloor)->Unit(benchmark::kMillisecond);

void BM_DiffusionPulseModel(benchmark::State& state)
{
    for (auto _ : state) {
        support::RandomSource random(pulseSeed);
        benchmark::DoNotOptimize(sims::runDiffusionPulse(random, largestDisc, largestPulse));
    }
    state.counters["photon_steps"] =
        stepRate(floorPulse(largestDisc, largestPulse, pulseSeed).steps * state.iterations());
}
BENCHMARK(BM_DiffusionPulseModel)->Unit(benchmark::kMillisecond);

void BM_DiffusionPulseBatch(benchmark::State& state)
{
    const std::vector<std::string> words = {"diffusion", "--layers", std::to_string(largestDisc), "--photons",
                                            std::to_string(largestPulse), "--seed", std::to_string(pulseSeed)};
    const std::int64_t stepsPerPulse = floorPulse(largestDisc, largestPulse, pulseSeed).steps;
    for (auto _ : state) {
        std::string out, err;
        benchmark::DoNotOptimize(batch::runTool(words, out, err));
    }
    state.counters["photon_steps"] = stepRate(stepsPerPulse * state.iterations());
}
BENCHMARK(BM_DiffusionPulseBatch)->Unit(benchmark::kMillisecond);

// The window's own pace: the largest pulse runs on the real timer and event
// loop (paints included) for a few seconds; `pace` is the ticks delivered as
// a fraction of the whole timer intervals that passed.
void BM_DiffusionTimerPace(benchmark::State& state)
{
    ScratchMainWindow scratch(12345, platform::qtTimers());
    auto& window = scratch.open<sims::DiffusionWindow>("diffusion");
    ScratchMainWindow::enter(window, menus::layers, std::to_string(largestDisc));
    ScratchMainWindow::enter(window, menus::pulsePhotons, std::to_string(largestPulse));
    constexpr int runMilliseconds = 4000;
    double ticks = 0, due = 0, seconds = 0;
    for (auto _ : state) {
        press(window.runButton());
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(runMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        const auto elapsed = clock.nsecsElapsed();
        seconds += static_cast<double>(elapsed) / 1e9;
        due += static_cast<double>(elapsed / 1000000 / platform::fastTimerInterval.count());  // whole intervals
        ticks += window.animation().pulse().tickCount();
        press(window.stopButton());
    }
    state.counters["ticks_per_second"] = ticks / seconds;
    state.counters["pace"] = ticks / due;
}
BENCHMARK(BM_DiffusionTimerPace)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
