#pragma once
// The subcommands, one file each.
#include "batch/subcommand.h"

namespace batch {

Subcommand randomCommand();
Subcommand flowCommand();
Subcommand diffusionCommand();
Subcommand sweepCommand();
Subcommand interactionCommand();
Subcommand emissionCommand();
Subcommand experimentCommand();

} // namespace batch
