#include "sims/common/simulation.h"
#include "sims/flow/flow_window.h"

namespace sims {

extern const Simulation flowSimulation{
    "flow",
    //: The Simulation menu's submenu of the simulations of the energy's flow out of the Sun.
    QT_TRANSLATE_NOOP("Simulations", "&Flow"),
    //: The Flow submenu's item: one photon's way out of the Sun.
    QT_TRANSLATE_NOOP("Simulations", "1 &Photon"),
    QT_TRANSLATE_NOOP("Simulations", "Solar Energy Flow Simulation"),
    makeWindow<FlowWindow>,
    "flow",
    "FLSim.hlp",
};

} // namespace sims
