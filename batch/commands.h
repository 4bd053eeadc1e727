#pragma once
// The subcommands, one file each.
#include "batch/subcommand.h"

namespace batch {

Subcommand randomCommand();

} // namespace batch
