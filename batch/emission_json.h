#pragma once
// The members shared by the emission and experiment subcommands.
#include "batch/json_writer.h"
#include "sims/emission/model/emission_run.h"

namespace batch {

// "probability", the counts of the window's panel, and one object per photon.
void writeEmissionRun(JsonWriter& json, const sims::EmissionRunResult& run);

} // namespace batch
