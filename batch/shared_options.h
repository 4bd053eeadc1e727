#pragma once
// Options that several subcommands share, each with the reading of its value.
#include "batch/arguments.h"

namespace batch {

// The disc's layers, as the flow and diffusion windows take them.
OptionSpec layersOption();
int readLayers(const Arguments& args);

// The photons of a pulse, as the diffusion window takes them.
OptionSpec pulsePhotonsOption(bool required);
int readPulsePhotons(const Arguments& args, int fallback = 0);

// The photons sent one after another across a pane.
OptionSpec flightPhotonsOption();
int readFlightPhotons(const Arguments& args);

} // namespace batch
