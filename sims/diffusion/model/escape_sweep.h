#pragma once
// Diffusion pulses for a range of disc sizes, run side by side on several
// threads, and what they say about the random-walk law: a photon whose step is
// one layer needs about L² steps to get out of L layers.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sims {

struct SweepPlan {
    std::vector<int> layers;  // layer counts, each 5..80
    int pulses = 1;           // pulses per layer count
    int photons = 1000;       // photons per pulse, 5..1000
    std::uint32_t seed = 0;
};

// The seed of pulse `pulse` (from 0) at `layers` layers: the low 32 bits of
// SplitMix64(seed * 2^32 + layers * 2^16 + pulse). It depends on nothing
// else, so the results are the same however many threads run the pulses.
std::uint32_t sweepPulseSeed(std::uint32_t seed, int layers, int pulse);

// The escapes at one layer count: ticks counted as the window counts them, a
// photon escaping in the tick whose step takes it to the rim.
struct LayerEscapes {
    int layers = 0;
    long long photons = 0;          // pulses x photons per pulse
    double meanTick = 0;            // over every photon of every pulse
    double standardError = 0;       // of meanTick
    double medianTick = 0;
    double meanFirstTick = 0;       // over the pulses: the first escape of each
    double meanLastTick = 0;        // and the last
    double meanOverSquare = 0;      // meanTick / layers²
};

// Least squares of log(meanTick) against log(layers).
struct PowerFit {
    double exponent = 0;
    std::optional<double> standardError;  // needs three layer counts or more
};

struct SweepResult {
    std::vector<LayerEscapes> rows;  // in the order of plan.layers
    std::optional<PowerFit> fit;     // needs two layer counts or more
};

PowerFit fitPowerLaw(const std::vector<LayerEscapes>& rows);

// Runs every pulse of the plan on `jobs` threads (at least one). `progress`
// is called on the calling thread now and then with the pulses done so far
// and the total, and once at the end.
SweepResult runSweep(const SweepPlan& plan, int jobs,
                     const std::function<void(int done, int total)>& progress = {});

} // namespace sims
