#include "app/simulations.h"

#include "sims/diffusion/diffusion_window.h"
#include "sims/emission/continuum_window.h"
#include "sims/emission/experiment_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/flow/flow_window.h"
#include "sims/interaction/interaction_window.h"

#include <QtGlobal>

namespace app {

namespace {

template <class Window>
std::unique_ptr<simframe::SimWindow> make(simframe::SimulationHost& host, const QString& title)
{
    return std::make_unique<Window>(host, title);
}

} // namespace

const std::array<Simulation, simulationCount> simulations{{
    {"interaction", nullptr, QT_TRANSLATE_NOOP("Simulations", "&Interaction"),
     QT_TRANSLATE_NOOP("Simulations", "Photon/Atom Interaction Simulation"), make<sims::InteractionWindow>,
     "interaction"},
    //: The Simulation menu's submenu of the two simulations of the energy's flow out of the Sun.
    {"flow", QT_TRANSLATE_NOOP("Simulations", "&Flow"),
     //: The Flow submenu's item: one photon's way out of the Sun.
     QT_TRANSLATE_NOOP("Simulations", "1 &Photon"), QT_TRANSLATE_NOOP("Simulations", "Solar Energy Flow Simulation"),
     make<sims::FlowWindow>, "flow"},
    {"diffusion", QT_TRANSLATE_NOOP("Simulations", "&Flow"), QT_TRANSLATE_NOOP("Simulations", "&Diffusion"),
     QT_TRANSLATE_NOOP("Simulations", "Solar Photon Diffusion Simulation"), make<sims::DiffusionWindow>, "diffusion"},
    //: The Simulation menu's item of the line emission simulation.
    {"emission", nullptr, QT_TRANSLATE_NOOP("Simulations", "&Emission"),
     QT_TRANSLATE_NOOP("Simulations", "Line Photon Simulation"), make<sims::LineEmissionWindow>, "emission --kind line"},
    //: The Simulation menu's item of the continuum emission simulation.
    {"continuum", nullptr, QT_TRANSLATE_NOOP("Simulations", "&Continuum"),
     QT_TRANSLATE_NOOP("Simulations", "Continuum Photon Simulation"), make<sims::ContinuumWindow>,
     "emission --kind continuum"},
    {"experiment", nullptr, QT_TRANSLATE_NOOP("Simulations", "E&Xperiment"),
     QT_TRANSLATE_NOOP("Simulations", "Experiment Simulation"), make<sims::ExperimentWindow>, "experiment"},
}};

int simulationIndex(std::string_view key)
{
    for (std::size_t i = 0; i < simulations.size(); ++i)
        if (simulations[i].key == key) return static_cast<int>(i);
    return -1;
}

} // namespace app
