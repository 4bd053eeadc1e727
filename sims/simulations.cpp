#include "sims/simulations.h"

#include <array>

// The list of simulations, one line each, in the order of the Simulation
// menu. A line names the descriptor `<name>Simulation` that the simulation's
// folder defines.
#define HELIOFLUX_SIMULATION_LIST(simulation) \
    simulation(interaction)                   \
    simulation(flow)                          \
    simulation(diffusion)                     \
    simulation(lineEmission)                  \
    simulation(continuum)                     \
    simulation(experiment)

namespace sims {

#define HELIOFLUX_DECLARE(name) extern const Simulation name##Simulation;
HELIOFLUX_SIMULATION_LIST(HELIOFLUX_DECLARE)
#undef HELIOFLUX_DECLARE

namespace {

#define HELIOFLUX_ENTRY(name) &name##Simulation,
constexpr std::array all{HELIOFLUX_SIMULATION_LIST(HELIOFLUX_ENTRY)};
#undef HELIOFLUX_ENTRY

} // namespace

std::span<const Simulation* const> simulations() { return all; }

int simulationIndex(std::string_view key)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->key == key) return static_cast<int>(i);
    return -1;
}

} // namespace sims
