#include "app/main_window.h"
#include "simframe/sim_window.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/emission/experiment_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/flow/flow_window.h"
#include "sims/interaction/interaction_window.h"

namespace app {

// The window of each simulation, by its index in simWindows.
std::unique_ptr<simframe::SimWindow> makeSimulation(int index, MainWindow& mainWindow)
{
    switch (index) {
    case 0:  // interaction
        return std::make_unique<sims::InteractionWindow>(mainWindow);
    case 1:  // energy flow
        return std::make_unique<sims::FlowWindow>(mainWindow);
    case 2:  // diffusion
        return std::make_unique<sims::DiffusionWindow>(mainWindow);
    case 3:  // line emission
        return std::make_unique<sims::LineEmissionWindow>(mainWindow);
    case 4:  // continuum
        return std::make_unique<sims::ContinuumWindow>(mainWindow);
    case 5:  // experiment
        return std::make_unique<sims::ExperimentWindow>(mainWindow);
    default:
        return nullptr;
    }
}

} // namespace app
