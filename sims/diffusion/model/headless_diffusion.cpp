/*
 * Drives one pulse to its end without a window, feeding the tally after every tick as the window
 * does. It then copies the final scale and counts into a DiffusionRun.
 */
#include "sims/diffusion/model/headless_diffusion.h"

#include "sims/diffusion/model/diffusion_pulse.h"

namespace sims {

std::optional<DiffusionRun> runDiffusionPulse(support::RandomSource& random, int layers, int photons)
{
    DiffusionTally tally(layers, photons);
    DiffusionPulse pulse(layers, photons);
    if (!pulse.start()) return std::nullopt;
    // The tally is fed inside report, while running() still holds. On the finishing tick,
    // closePulse follows at once to store the closing zero.
    const auto report = [&](const DiffusionTick&) {
        tally.record(pulse.tickCount(), pulse.escapedCount(), pulse.finished());
        if (pulse.finished()) tally.closePulse();
    };
    while (!pulse.finished()) pulse.tick(random, report);

    return DiffusionRun{layers, photons, tally.ticksPerInterval(), tally.photonsPerScale(),
                        tally.pixelsPerPhoton(), tally.interactions(), tally.escaped(),
                        tally.escapeCounts()};
}

} // namespace sims
