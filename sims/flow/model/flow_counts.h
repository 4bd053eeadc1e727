#pragma once

namespace sims {

class FlowWalk;

// The energy-flow panel's counts: steps of the current walk and how far out
// the photon is, as a percentage of the disc's radius.
struct FlowCounts {
    int interactions = 0;
    int percentOut = 0;

    void reset() { *this = FlowCounts{}; }

    // Takes over the walk's latest step; counts only while the walk runs, so
    // reports made outside a walk (parameter changes) leave the counts alone.
    void update(const FlowWalk& walk);
};

} // namespace sims
