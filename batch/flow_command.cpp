/*
 * Defines the flow subcommand: a number of energy-flow walks on one layer count. Each walk is
 * written as an object with its interaction count, percentOut, x and y.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "sims/flow/model/flow_walk.h"
#include "sims/flow/model/headless_flow.h"

namespace batch {

Subcommand flowCommand()
{
    return {"flow",
            "W energy-flow walks on one generator, each from the centre until the photon escapes",
            {layersOption(), {"walks", "an integer from 1 to 10000 (default 1)", false}},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                const int layers = readLayers(args);
                // When --walks is absent this gives 1; any value outside 1 to 10000 is a usage
                // error.
                const auto walks = static_cast<int>(args.integer("walks", 1, 10000, 1));
                // The layer count is echoed as it was read, before the walks are run.
                json.key("layers").value(layers);
                json.key("walks").beginArray();
                // The walks are written in the order runFlowWalks returns them.
                for (const sims::FlowWalkResult& walk : sims::runFlowWalks(random, layers, walks)) {
                    json.beginObject();
                    json.key("interactions").value(walk.interactions);
                    json.key("percentOut").value(walk.percentOut);
                    json.key("x").value(walk.x);
                    json.key("y").value(walk.y);
                    json.endObject();
                }
                json.endArray();
            }};
}

} // namespace batch
