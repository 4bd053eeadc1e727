#include "sims/flow/model/headless_flow.h"

#include "sims/flow/model/flow_counts.h"
#include "sims/flow/model/flow_walk.h"

namespace helioflux {

std::vector<FlowWalkResult> runFlowWalks(RandomSource& random, int layers, int walks)
{
    FlowWalk walk(layers);
    FlowCounts counts;
    std::vector<FlowWalkResult> results;
    for (int i = 0; i < walks; ++i) {
        counts.reset();
        PixelPoint drawn = walk.start();
        while (!walk.finished()) {
            drawn = walk.step(random, [&](const FlowStep&) { counts.update(walk); }).pixel;
        }
        results.push_back({counts.interactions, counts.percentOut, drawn.x, drawn.y});
    }
    return results;
}

} // namespace helioflux
