#pragma once
// What each simulation's pane shows, in a sentence or two with the numbers of
// its panel, as a screen reader speaks it. Each simulation's own file
// (sims/*/..._description.cpp) makes its sentences from the state below.
#include <QString>

#include <vector>

namespace sims {

struct FlowScene {
    int layers = 0;
    int interactions = 0;
    int percentOut = 0;
};
QString describeFlow(const FlowScene& scene);

struct DiffusionScene {
    int pulsePhotons = 0;
    int layers = 0;
    int ticks = 0;
    int escaped = 0;
    std::vector<int> escapesPerInterval;  // the graph's curve so far
    int ticksPerInterval = 0;
};
QString describeDiffusion(const DiffusionScene& scene);

struct InteractionScene {
    bool continuum = false;
    bool closeUp = false;
    int sent = 0;
    int scattered = 0;
    int lastInteractions = 0;
    int maxInteractions = 0;
};
QString describeInteraction(const InteractionScene& scene);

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
