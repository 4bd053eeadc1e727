#pragma once
#include "sims/diffusion/model/diffusion_tally.h"
#include "support/random_source.h"

#include <optional>

namespace sims {

// The parameters, scale and final counts of one pulse, as the window holds
// them when the pulse has ended.
struct DiffusionRun {
    int layers = 0;
    int photons = 0;
    int ticksPerInterval = 0;
    int photonsPerScale = 0;
    int pixelsPerPhoton = 0;
    int ticks = 0;    // the final Interactions value
    int escaped = 0;  // the final # Escaped
    DiffusionTally::EscapeCounts escapeCounts{};
    bool operator==(const DiffusionRun&) const = default;
};

// Runs one pulse as Run starts it, to its end, on `random`. Nothing when the
// photon arrays cannot be obtained. Throws std::out_of_range for layers
// outside 5..80.
std::optional<DiffusionRun> runDiffusionPulse(support::RandomSource& random, int layers, int photons);

} // namespace sims
