#include "sims/common/simulation.h"
#include "sims/emission/line_emission_window.h"

namespace sims {

extern const Simulation lineEmissionSimulation{
    "emission",
    nullptr,
    //: The Simulation menu's item of the line emission simulation.
    QT_TRANSLATE_NOOP("Simulations", "&Emission"),
    QT_TRANSLATE_NOOP("Simulations", "Line Photon Simulation"),
    makeWindow<LineEmissionWindow>,
    "emission --kind line",
    "EMSim.hlp",
};

} // namespace sims
