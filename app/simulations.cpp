#include "app/simulations.h"

#include "resources/menu_main.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/emission/continuum_window.h"
#include "sims/emission/experiment_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/flow/flow_window.h"
#include "sims/interaction/interaction_window.h"

namespace app {

namespace {

template <class Window>
std::unique_ptr<simframe::SimWindow> make(simframe::SimulationHost& host, const std::string& title)
{
    return std::make_unique<Window>(host, title);
}

} // namespace

using helioflux::OptionsRecord;
using namespace resources;

const std::array<Simulation, simulationCount> simulations{{
    {cmInteraction, "Photon/Atom Interaction Simulation", &OptionsRecord::interactionHelpFile,
     make<sims::InteractionWindow>, "interaction"},
    {cmFlow, "Solar Energy Flow Simulation", &OptionsRecord::flowHelpFile, make<sims::FlowWindow>, "flow"},
    {cmDiffusion, "Solar Photon Diffusion Simulation", &OptionsRecord::diffusionHelpFile, make<sims::DiffusionWindow>,
     "diffusion"},
    {cmEmission, "Line Photon Simulation", &OptionsRecord::emissionHelpFile, make<sims::LineEmissionWindow>,
     "emission --kind line"},
    {cmContinuum, "Continuum Photon Simulation", &OptionsRecord::continuumHelpFile, make<sims::ContinuumWindow>,
     "emission --kind continuum"},
    {cmExperiment, "Experiment Simulation", &OptionsRecord::experimentHelpFile, make<sims::ExperimentWindow>,
     "experiment"},
}};

int simulationForCommand(int command)
{
    for (int i = 0; i < simulationCount; ++i)
        if (simulations[static_cast<std::size_t>(i)].command == command) return i;
    return -1;
}

} // namespace app
