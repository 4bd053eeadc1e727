/*
 * Writes one emission run's members into an object the caller has already opened. The emission and
 * experiment subcommands both call it, so their outputs match.
 */
#include "batch/emission_json.h"

namespace batch {

void writeEmissionRun(JsonWriter& json, const sims::EmissionRunResult& run)
{
    json.key("probability").value(run.probability);
    json.key("sent").value(run.sent);
    json.key("detected").value(run.detected);
    json.key("notDetected").value(run.notDetected);
    json.key("photons").beginArray();
    // One object per photon record, in the run's order.
    for (const sims::EmissionPhotonRecord& p : run.photons) {
        json.beginObject();
        json.key("steps").value(p.steps);
        json.key("interactions").value(p.interactions);
        json.key("detected").value(p.detected);
        json.key("x").value(p.x);
        json.key("y").value(p.y);
        json.endObject();
    }
    json.endArray();
}

} // namespace batch
