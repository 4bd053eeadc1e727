#pragma once
#include "sims/common/model/photon_type.h"
#include "sims/interaction/model/interaction_model.h"
#include "support/random_source.h"

#include <vector>

namespace sims {

// One photon of a headless run: the pane ticks of its flight (held ticks
// included), its interactions, and the pixel position at which it was
// found outside the pane.
struct InteractionPhotonRecord {
    int steps = 0;
    int interactions = 0;
    int x = 0;
    int y = 0;

    bool operator==(const InteractionPhotonRecord&) const = default;
};

struct InteractionRunResult {
    long double probability = 0.0L;
    int sent = 0;
    int scattered = 0;
    int lastInteractions = 0;
    int maxInteractions = 0;
    std::vector<PanePoint> atoms;  // Close-Up only
    std::vector<InteractionPhotonRecord> photons;
};

// Opens the interaction window (its Large Scale pane draws its scenery),
// chooses `view` (Close-Up makes a new pane, whose atoms are drawn next) and
// `type`, then presses Step `photons` times, each once the previous photon has
// left; the same code and random draws as the window.
// Throws std::invalid_argument for a negative count.
InteractionRunResult runInteraction(support::RandomSource& random, ViewScale view, PhotonType type, int photons);

} // namespace sims
