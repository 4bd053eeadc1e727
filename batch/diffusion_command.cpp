#include "batch/commands.h"
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "sims/flow/model/flow_walk.h"

namespace batch {

Subcommand diffusionCommand()
{
    return {"diffusion",
            "one pulse of P photons from the centre of the disc until every photon has escaped",
            {{"layers", "an integer from 5 to 80", true}, {"photons", "an integer from 5 to 1000", true}},
            [](const Arguments& args, helioflux::RandomSource& random, JsonWriter& json) {
                const auto layers = static_cast<int>(
                    args.integer("layers", helioflux::FlowWalk::minLayers, helioflux::FlowWalk::maxLayers));
                const auto photons = static_cast<int>(args.integer(
                    "photons", helioflux::DiffusionPulse::minPhotons, helioflux::DiffusionPulse::maxPhotons));
                const auto run = helioflux::runDiffusionPulse(random, layers, photons);
                if (!run) throw UsageError("--photons: not enough memory for the photon arrays; use fewer photons");
                json.key("layers").value(run->layers);
                json.key("photons").value(run->photons);
                json.key("ticksPerInterval").value(run->ticksPerInterval);
                json.key("photonsPerScale").value(run->photonsPerScale);
                json.key("pixelsPerPhoton").value(run->pixelsPerPhoton);
                json.key("ticks").value(run->ticks);
                json.key("escaped").value(run->escaped);
                json.key("escapeCounts").beginArray();
                for (const int count : run->escapeCounts) json.value(count);
                json.endArray();
            }};
}

} // namespace batch
