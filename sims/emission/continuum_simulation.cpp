#include "sims/common/simulation.h"
#include "sims/emission/continuum_window.h"

namespace sims {

extern const Simulation continuumSimulation{
    "continuum",
    nullptr,
    //: The Simulation menu's item of the continuum emission simulation.
    QT_TRANSLATE_NOOP("Simulations", "&Continuum"),
    QT_TRANSLATE_NOOP("Simulations", "Continuum Photon Simulation"),
    makeWindow<ContinuumWindow>,
    "emission --kind continuum",
    "CNSim.hlp",
};

} // namespace sims
