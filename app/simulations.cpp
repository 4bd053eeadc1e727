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
std::unique_ptr<simframe::SimWindow> make(simframe::SimulationHost& host, const QString& title)
{
    return std::make_unique<Window>(host, title);
}

} // namespace

const std::array<Simulation, simulationCount> simulations{{
    {"interaction", nullptr, "&Interaction", "Photon/Atom Interaction Simulation", make<sims::InteractionWindow>,
     "interaction"},
    {"flow", "&Flow", "1 &Photon", "Solar Energy Flow Simulation", make<sims::FlowWindow>, "flow"},
    {"diffusion", "&Flow", "&Diffusion", "Solar Photon Diffusion Simulation", make<sims::DiffusionWindow>,
     "diffusion"},
    {"emission", nullptr, "&Emission", "Line Photon Simulation", make<sims::LineEmissionWindow>,
     "emission --kind line"},
    {"continuum", nullptr, "&Continuum", "Continuum Photon Simulation", make<sims::ContinuumWindow>,
     "emission --kind continuum"},
    {"experiment", nullptr, "E&Xperiment", "Experiment Simulation", make<sims::ExperimentWindow>, "experiment"},
}};

int simulationIndex(std::string_view key)
{
    for (std::size_t i = 0; i < simulations.size(); ++i)
        if (simulations[i].key == key) return static_cast<int>(i);
    return -1;
}

} // namespace app
