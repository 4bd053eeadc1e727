/*
 * Option specs and readers for options that several subcommands share. The readers take their
 * ranges from the models' constants in FlowWalk and DiffusionPulse, while the accepts texts spell
 * the ranges out in words.
 */
#include "batch/shared_options.h"

#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/flow/model/flow_walk.h"

namespace batch {

namespace {
constexpr int maxFlightPhotons = 100000;
}

OptionSpec layersOption() { return {"layers", "an integer from 5 to 80", true}; }

int readLayers(const Arguments& args)
{
    return static_cast<int>(args.integer("layers", sims::FlowWalk::minLayers, sims::FlowWalk::maxLayers));
}

OptionSpec pulsePhotonsOption(bool required)
{
    // Diffusion requires --photons; sweep passes false and reads it with the model's maximum as
    // the fallback.
    return {"photons", required ? "an integer from 5 to 1000" : "an integer from 5 to 1000 (default 1000)", required};
}

int readPulsePhotons(const Arguments& args, int fallback)
{
    return static_cast<int>(args.integer("photons", sims::DiffusionPulse::minPhotons,
                                         sims::DiffusionPulse::maxPhotons, fallback));
}

OptionSpec flightPhotonsOption() { return {"photons", "an integer from 1 to 100000", true}; }

// The fallback of 0 is never returned, because flightPhotonsOption makes --photons required.
int readFlightPhotons(const Arguments& args) { return static_cast<int>(args.integer("photons", 1, maxFlightPhotons)); }

} // namespace batch
