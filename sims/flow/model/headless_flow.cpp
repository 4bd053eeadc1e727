/*
 * Plays flow walks without drawing them. One FlowWalk is restarted for each walk and stepped on
 * the given random source until it finishes, and each walk gives one result.
 */
#include "sims/flow/model/headless_flow.h"

#include "sims/flow/model/flow_counts.h"
#include "sims/flow/model/flow_walk.h"

namespace sims {

std::vector<FlowWalkResult> runFlowWalks(support::RandomSource& random, int layers, int walks)
{
    FlowWalk walk(layers);
    FlowCounts counts;
    std::vector<FlowWalkResult> results;
    for (int i = 0; i < walks; ++i) {
        // Counts restart for each walk, so each result holds that walk alone.
        counts.reset();
        walk.start();
        while (!walk.finished()) walk.stepUndrawn(random, [&](bool) { counts.update(walk); });
        const PixelPoint drawn = walk.pixel();  // where the window leaves the photon
        results.push_back({counts.interactions, counts.percentOut, drawn.x, drawn.y});
    }
    return results;
}

} // namespace sims
