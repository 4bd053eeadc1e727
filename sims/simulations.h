#pragma once
// The exercise's simulations, as the main window's Simulation menu offers
// them. Each is described in its own folder; sims/simulations.cpp lists them.
#include "sims/common/simulation.h"

#include <span>
#include <string_view>

namespace sims {

// Every simulation, in the order of the Simulation menu; those with the same
// submenu follow one another.
std::span<const Simulation* const> simulations();

// The place of the simulation with this key in simulations(); -1 for none.
int simulationIndex(std::string_view key);

} // namespace sims
