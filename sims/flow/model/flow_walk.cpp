/*
 * Models a photon's random walk out of a layered disc, one random turn and move per step.
 */
#include "sims/flow/model/flow_walk.h"

namespace sims {

FlowWalk::FlowWalk(int layers)
{
    configure(layers);
}

void FlowWalk::configure(int layers)
{
    checkLayers(layers);
    layers_ = layers;
    // Two pixels per layer, so 20 layers give a radius of 40.
    radiusPx_ = 2 * layers;
    distance_ = 0.0L;
    finished_ = false;
    running_ = false;
}

PixelPoint FlowWalk::start()
{
    photonX_ = centre;
    photonY_ = centre;
    finished_ = false;
    running_ = true;
    direction_ = 0.0L;
    return pixel();
}

bool FlowWalk::advance(support::RandomSource& random)
{
    turnAndMove(random.nextReal(), direction_, photonX_, photonY_);
    distance_ = distanceFrom(photonX_, photonY_, centre, centre);
    const bool escaped = reachedRim(distance_, radiusPx_);
    // stop only sets finished; stepUndrawn clears running after the report, so the escaping step
    // is still counted.
    if (escaped) stop();
    return escaped;
}

} // namespace sims
