/*
 * Describes the diffusion simulation: its entry in the Flow submenu, its window factory, its batch
 * command and its default help file.
 */
#include "sims/common/simulation.h"
#include "sims/diffusion/diffusion_window.h"

namespace sims {

extern const Simulation diffusionSimulation{
    "diffusion",
    QT_TRANSLATE_NOOP("Simulations", "&Flow"),
    QT_TRANSLATE_NOOP("Simulations", "&Diffusion"),
    QT_TRANSLATE_NOOP("Simulations", "Solar Photon Diffusion Simulation"),
    makeWindow<DiffusionWindow>,
    "diffusion",
    "DFSim.hlp",
};

} // namespace sims
