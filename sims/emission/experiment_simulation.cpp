/*
 * Registers the experiment simulation: its menu item and title, a factory that makes an
 * ExperimentWindow, and its other strings.
 */
#include "sims/common/simulation.h"
#include "sims/emission/experiment_window.h"

namespace sims {

extern const Simulation experimentSimulation{
    "experiment",
    nullptr,
    QT_TRANSLATE_NOOP("Simulations", "E&Xperiment"),
    QT_TRANSLATE_NOOP("Simulations", "Experiment Simulation"),
    makeWindow<ExperimentWindow>,
    "experiment",
    "EXSim.hlp",
};

} // namespace sims
