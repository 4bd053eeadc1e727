/*
 * Builds the line emission window with the continuum kind, the continuum emission probability and
 * 0 as its last argument.
 */
#include "sims/emission/continuum_window.h"

#include "sims/emission/model/emission_flight.h"

namespace sims {

ContinuumWindow::ContinuumWindow(simframe::SimulationHost& host, const QString& title)
    : LineEmissionWindow(host, title, EmissionKind::Continuum, sims::continuumEmissionProbability, 0)
{
}

} // namespace sims
