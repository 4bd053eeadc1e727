/*
 * Registers the photon/atom interaction simulation: its key, its menu and window titles marked for
 * translation under "Simulations", the window maker and its help file.
 */
#include "sims/common/simulation.h"
#include "sims/interaction/interaction_window.h"

namespace sims {

extern const Simulation interactionSimulation{
    "interaction",
    nullptr,
    QT_TRANSLATE_NOOP("Simulations", "&Interaction"),
    QT_TRANSLATE_NOOP("Simulations", "Photon/Atom Interaction Simulation"),
    makeWindow<InteractionWindow>,
    "interaction",
    "IntSim.hlp",
};

} // namespace sims
