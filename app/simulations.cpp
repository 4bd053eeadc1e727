#include "app/simulations.h"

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

using config::OptionsRecord;

const std::array<Simulation, simulationCount> simulations{{
    {nullptr, "&Interaction", "Photon/Atom Interaction Simulation", &OptionsRecord::interactionHelpFile,
     make<sims::InteractionWindow>, "interaction"},
    {"&Flow", "1 &Photon", "Solar Energy Flow Simulation", &OptionsRecord::flowHelpFile, make<sims::FlowWindow>,
     "flow"},
    {"&Flow", "&Diffusion", "Solar Photon Diffusion Simulation", &OptionsRecord::diffusionHelpFile,
     make<sims::DiffusionWindow>, "diffusion"},
    {nullptr, "&Emission", "Line Photon Simulation", &OptionsRecord::emissionHelpFile,
     make<sims::LineEmissionWindow>, "emission --kind line"},
    {nullptr, "&Continuum", "Continuum Photon Simulation", &OptionsRecord::continuumHelpFile,
     make<sims::ContinuumWindow>, "emission --kind continuum"},
    {nullptr, "E&Xperiment", "Experiment Simulation", &OptionsRecord::experimentHelpFile,
     make<sims::ExperimentWindow>, "experiment"},
}};

} // namespace app
