#pragma once
// What the line emission, continuum and experiment panes show, in a sentence or two
// with the numbers of their panels, as a screen reader speaks it (emission_description.cpp
// makes the sentences).
#include <QString>

namespace sims {

struct EmissionScene {
    enum class Lamp { Line, Continuum, Experiment };
    Lamp lamp = Lamp::Line;
    // The experiment's photons and gas, as its panel shows them.
    QString energy;      // in eV
    QString wavelength;  // in nm
    int gas = 0;         // H, O, Mg, Na, Ca
    int sent = 0;
    int detected = 0;
    int notDetected = 0;
};
QString describeEmission(const EmissionScene& scene);

} // namespace sims
