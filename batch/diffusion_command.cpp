/*
 * Defines the diffusion subcommand. It reads the layer count and the pulse size, runs one headless
 * pulse, and writes the run's settings, tick counts and escape counts as members of the open
 * object.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "sims/flow/model/flow_walk.h"

namespace batch {

Subcommand diffusionCommand()
{
    return {"diffusion",
            "one pulse of P photons from the centre of the disc until every photon has escaped",
            {layersOption(), pulsePhotonsOption(true)},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                // Both reads go through Arguments::integer, which throws UsageError for values
                // outside the model's ranges before any run starts.
                const int layers = readLayers(args);
                const int photons = readPulsePhotons(args);
                const auto run = sims::runDiffusionPulse(random, layers, photons);
                // An empty result becomes a usage error before any member is written, so no
                // partial output is left in the object.
                if (!run) throw UsageError("--photons: not enough memory for the photon arrays; use fewer photons");
                // These members come from the run rather than from the options, so they show what
                // the model used.
                json.key("layers").value(run->layers);
                json.key("photons").value(run->photons);
                json.key("ticksPerInterval").value(run->ticksPerInterval);
                json.key("photonsPerScale").value(run->photonsPerScale);
                json.key("pixelsPerPhoton").value(run->pixelsPerPhoton);
                json.key("ticks").value(run->ticks);
                json.key("escaped").value(run->escaped);
                json.key("escapeCounts").beginArray();
                // One number per entry of escapeCounts, in the model's order.
                for (const int count : run->escapeCounts) json.value(count);
                json.endArray();
            }};
}

} // namespace batch
