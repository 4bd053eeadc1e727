#pragma once
#include "sims/common/model/photon_type.h"
#include "support/random_source.h"

#include <vector>

namespace sims {

// One photon of a headless run: the pane ticks of its flight, its
// interactions, whether it was detected, and the pixel position at which it
// was found outside the pane.
struct EmissionPhotonRecord {
    int steps = 0;
    int interactions = 0;
    bool detected = false;
    int x = 0;
    int y = 0;

    bool operator==(const EmissionPhotonRecord&) const = default;
};

struct EmissionRunResult {
    long double probability = 0.0L;
    int sent = 0;
    int detected = 0;
    int notDetected = 0;
    std::vector<EmissionPhotonRecord> photons;
};

struct ExperimentRunResult {
    int gasIndex = 0;
    long double energy = 0.0L;
    long double wavelength = 0.0L;
    EmissionRunResult emission;
};

// Opens a line or continuum emission window and presses Step `photons`
// times, each once the previous photon has left; the same code and random
// draws as the window. Throws std::invalid_argument for a negative count.
EmissionRunResult runEmission(support::RandomSource& random, PhotonType type, int photons);

// The experiment window with the gas and energy chosen, then as runEmission.
// Throws std::out_of_range for an unknown gas or an energy outside 1.5 .. 3.2 eV.
ExperimentRunResult runExperiment(support::RandomSource& random, int gasIndex, long double energy, int photons);

} // namespace sims
