/*
 * The table is built once, on the first call, as a function-local static and then reused; help
 * lists the subcommands in this order.
 */
#include "batch/commands.h"

namespace batch {

const std::vector<Subcommand>& subcommands()
{
    static const std::vector<Subcommand> all = {
        randomCommand(),
        flowCommand(),
        diffusionCommand(),
        sweepCommand(),
        interactionCommand(),
        emissionCommand(),
        experimentCommand(),
    };
    return all;
}

} // namespace batch
