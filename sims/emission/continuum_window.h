#pragma once
// The continuum window: the line emission apparatus with continuum photons.
#include "sims/emission/line_emission_window.h"

namespace sims {

class ContinuumWindow : public LineEmissionWindow {
public:
    ContinuumWindow(simframe::SimulationHost& host, const QString& title);
};

} // namespace sims
