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
    {31, nullptr, "&Interaction", "Photon/Atom Interaction Simulation", &OptionsRecord::interactionHelpFile,
     make<sims::InteractionWindow>, "interaction"},
    {32, "&Flow", "1 &Photon", "Solar Energy Flow Simulation", &OptionsRecord::flowHelpFile, make<sims::FlowWindow>,
     "flow"},
    {33, "&Flow", "&Diffusion", "Solar Photon Diffusion Simulation", &OptionsRecord::diffusionHelpFile,
     make<sims::DiffusionWindow>, "diffusion"},
    {34, nullptr, "&Emission", "Line Photon Simulation", &OptionsRecord::emissionHelpFile,
     make<sims::LineEmissionWindow>, "emission --kind line"},
    {35, nullptr, "&Continuum", "Continuum Photon Simulation", &OptionsRecord::continuumHelpFile,
     make<sims::ContinuumWindow>, "emission --kind continuum"},
    {36, nullptr, "E&Xperiment", "Experiment Simulation", &OptionsRecord::experimentHelpFile,
     make<sims::ExperimentWindow>, "experiment"},
}};

int simulationForCommand(int command)
{
    for (int i = 0; i < simulationCount; ++i)
        if (simulations[static_cast<std::size_t>(i)].command == command) return i;
    return -1;
}

std::vector<platform::MenuItem> simulationMenuItems()
{
    std::vector<platform::MenuItem> items;
    for (const Simulation& s : simulations) {
        const platform::MenuItem item = platform::command(s.menuText, s.command);
        if (!s.submenu) {
            items.push_back(item);
        } else if (!items.empty() && !items.back().items.empty() && items.back().text == s.submenu) {
            items.back().items.push_back(item);  // next in the pop-up before it
        } else {
            items.push_back(platform::popup(s.submenu, {item}));
        }
    }
    return items;
}

} // namespace app
