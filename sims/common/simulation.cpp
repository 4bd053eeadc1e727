/*
 * Resolves which help file a simulation opens under the current options.
 */
#include "sims/common/simulation.h"

#include "config/simulation_help.h"

namespace sims {

std::string helpFileOf(const Simulation& simulation, const config::OptionsRecord& options)
{
    // The field is a member pointer, so its text is read from these particular options.
    if (const config::SimulationHelp* field = config::simulationHelpFor(simulation.key))
        return config::fieldText(options.*field->field);
    return simulation.helpFile;
}

} // namespace sims
