/*
 * Defines the emission subcommand: the gas-tube run for line or continuum photons. Its output goes
 * through writeEmissionRun, so it has the same members as the experiment subcommand.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "batch/emission_json.h"

namespace batch {

Subcommand emissionCommand()
{
    return {"emission",
            "K photons from the lamp through the gas tube of the line or continuum emission window, "
            "each sent once the previous one has left",
            {{"kind", "line or continuum", true}, flightPhotonsOption()},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                const std::string kind = args.choice("kind", {"line", "continuum"});
                const int photons = readFlightPhotons(args);
                // choice has already limited kind to two words, so anything that is not "line" is
                // "continuum".
                const auto type = kind == "line" ? sims::PhotonType::Line : sims::PhotonType::Continuum;
                const sims::EmissionRunResult run = sims::runEmission(random, type, photons);
                // kind comes first, then the members shared with experiment.
                json.key("kind").value(kind);
                writeEmissionRun(json, run);
            }};
}

} // namespace batch
