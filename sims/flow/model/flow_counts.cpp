/*
 * Turns each reported step of a running walk into the panel's interaction count and percent out.
 */
#include "sims/flow/model/flow_counts.h"

#include "sims/flow/model/flow_walk.h"
#include "support/rounding.h"

namespace sims {

void FlowCounts::update(const FlowWalk& walk)
{
    if (!walk.running()) return;
    ++interactions;
    // For example, a distance of 10 in a radius of 40 gives 25.
    percentOut = static_cast<int>(support::roundEven(walk.distance() * 100.0L / walk.radiusPx()));
}

} // namespace sims
