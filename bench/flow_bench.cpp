// One step of the energy-flow walk at the largest disc: the model alone, and
// as the window's pane takes it (sprite, trail and panel drawn).
#include "scratch_main_window.h"
#include "simframe/sim_window.h"
#include "sims/flow/flow_window.h"
#include "sims/flow/model/flow_walk.h"
#include "ui/sim_window_driver.h"

#include <benchmark/benchmark.h>

using testing_support::press;
using testing_support::tick;

namespace {

constexpr int largestDisc = sims::FlowWalk::maxLayers;

void BM_FlowStepModel(benchmark::State& state)
{
    support::RandomSource random(12345);
    sims::FlowWalk walk(largestDisc);
    walk.start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk.step(random));
        // The walk restarts as soon as it finishes, so every iteration takes exactly one step.
        if (walk.finished()) walk.start();
    }
    // One photon step per iteration; kIsRate divides by elapsed time, giving steps per second.
    state.counters["photon_steps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FlowStepModel);

void BM_FlowStepDrawn(benchmark::State& state)
{
    ScratchMainWindow scratch(12345);
    auto& window = scratch.open<sims::FlowWindow>("flow");
    ScratchMainWindow::enter(window, menus::layers, std::to_string(largestDisc));
    // Trails are turned on so that every tick draws the trail as well as the sprite and panel.
    choose(window, menus::trailsOn);
    press(window.runButton());
    for (auto _ : state) {
        tick(window.animation());
        // A finished walk stops the animation, so Run is pressed again to keep each tick doing a
        // step.
        if (!window.animation().running()) press(window.runButton());
    }
    state.counters["photon_steps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FlowStepDrawn);

} // namespace
