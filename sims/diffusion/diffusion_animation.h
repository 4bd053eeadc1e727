#pragma once
// The diffusion pane: a pulse of photons released together at the centre of
// the layered disc, every photon still inside taking one step per tick.
#include "sims/diffusion/model/diffusion_pulse.h"
#include "simframe/disc_pane.h"

namespace sims {

class DiffusionAnimation : public simframe::DiscPane {
public:
    // Obtains the photon arrays through `allocate`, saying so when it cannot.
    DiffusionAnimation(simframe::SimWindow& owner, int layers, int photonCount,
                       sims::PhotonArrayAllocator allocate);

    // One tick of the pulse. The timer stays set from start to stop, so the
    // ticks keep the timer's pace; a slow tick delays the next one but never
    // lets ticks queue up.
    void tick() override;

    // New arrays for the new parameters (saying so when they cannot be had);
    // back to idle with a freshly drawn disc.
    void configure(int layers, int photonCount);
    // A pulse from the centre on a freshly drawn picture; false, with nothing
    // changed, when the arrays are absent.
    bool start();

    bool running() const override { return pulse_.running(); }
    bool finished() const override { return pulse_.finished(); }
    const sims::DiffusionPulse& pulse() const { return pulse_; }

private:
    int radiusPx() const override { return pulse_.radiusPx(); }
    void stopModel() override { pulse_.stop(); }
    void reportMissingArrays();

    sims::DiffusionPulse pulse_;
};

} // namespace sims
