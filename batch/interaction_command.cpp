/*
 * Defines the interaction subcommand. View and photon type are both required choices that are
 * mapped onto the model's enums. The run's counts and per-photon records are written, and the
 * Close-Up view also lists its atoms.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "sims/interaction/model/interaction_run.h"

namespace batch {

Subcommand interactionCommand()
{
    return {"interaction",
            "K photons across the interaction window's pane in the Large Scale or Close-Up view, "
            "each sent once the previous one has left",
            {{"view", "large or closeup", true},
             {"type", "line or continuum", true},
             flightPhotonsOption()},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                const std::string view = args.choice("view", {"large", "closeup"});
                const std::string type = args.choice("type", {"line", "continuum"});
                const int photons = readFlightPhotons(args);
                // choice has already restricted both words, so the two conditionals cover every
                // accepted value.
                const sims::InteractionRunResult run = sims::runInteraction(
                    random, view == "large" ? sims::ViewScale::LargeScale : sims::ViewScale::CloseUp,
                    type == "line" ? sims::PhotonType::Line : sims::PhotonType::Continuum, photons);
                json.key("view").value(view);
                json.key("type").value(type);
                json.key("probability").value(run.probability);
                json.key("sent").value(run.sent);
                json.key("scattered").value(run.scattered);
                json.key("lastInteractions").value(run.lastInteractions);
                json.key("maxInteractions").value(run.maxInteractions);
                // Atoms are written only for closeup. For "large" the key is left out, not written
                // as an empty array.
                if (view == "closeup") {
                    json.key("atoms").beginArray();
                    // beginArray calls separate itself, so the points come out as [x, y], [x, y].
                    for (const sims::PanePoint& a : run.atoms) json.beginArray().value(a.x).value(a.y).endArray();
                    json.endArray();
                }
                json.key("photons").beginArray();
                // The records are in the run's order; unlike the emission records they carry no
                // detected flag.
                for (const sims::InteractionPhotonRecord& p : run.photons) {
                    json.beginObject();
                    json.key("steps").value(p.steps);
                    json.key("interactions").value(p.interactions);
                    json.key("x").value(p.x);
                    json.key("y").value(p.y);
                    json.endObject();
                }
                json.endArray();
            }};
}

} // namespace batch
