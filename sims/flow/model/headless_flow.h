#pragma once
#include "support/random_source.h"

#include <vector>

namespace sims {

// The panel and the photon's last drawn pixel at the end of one walk.
struct FlowWalkResult {
    int interactions = 0;
    int percentOut = 0;
    int x = 0;
    int y = 0;
    bool operator==(const FlowWalkResult&) const = default;
};

// Runs `walks` walks one after another on `random`, each as a press of Run
// that lasts until the photon escapes. Throws std::out_of_range for layers
// outside 5..80.
std::vector<FlowWalkResult> runFlowWalks(support::RandomSource& random, int layers, int walks);

} // namespace sims
