#pragma once
#include "sims/common/model/emission_photon.h"
#include "sims/common/model/pane_area.h"
#include "sims/common/model/photon_type.h"
#include "sims/emission/model/tube_geometry.h"
#include "support/random_source.h"

#include <optional>

namespace sims {

// Chance of an interaction at one step inside the tube.
inline constexpr long double lineEmissionProbability = 0.65L;
inline constexpr long double continuumEmissionProbability = 0.05L;

inline long double emissionProbability(PhotonType type)
{
    return type == PhotonType::Line ? lineEmissionProbability : continuumEmissionProbability;
}

// What one tick did, for the pane to draw and sound.
struct EmissionTick {
    PhotonFrames frames;      // photon drawings, in order
    bool interacted = false;  // beep: the gas sent the photon on in a new direction
    bool ended = false;       // beep: the photon left the pane; copy the whole scene back
    bool detected = false;    // with `ended`: the photon counts as detected

    bool beep() const { return interacted || ended; }
};

// The emission pane's model: one photon at a time flies from the lamp
// through the gas tube and is detected or not when it leaves the pane.
class EmissionFlight {
public:
    static constexpr int photonSize = 6;
    static constexpr long double photonSpeed = 20.0L;

    explicit EmissionFlight(long double interactionProbability, int gasIndex = 0);

    // The gas in the tube; takes effect at once, also for a photon in flight.
    void setGas(long double interactionProbability, int gasIndex);

    // Emits a photon at the lamp if none flies; returns its first drawing.
    std::optional<PhotonFrame> startPhoton();
    // One step of the photon in flight; does nothing while idle.
    EmissionTick photonTick(support::RandomSource& random);

    // Zeroes Not Detected. A photon in flight finishes its flight but its
    // outcome is not counted: it was sent before the counts restarted.
    void resetCounts();

    bool idle() const { return idle_; }
    int notDetectedCount() const { return notDetectedCount_; }
    long double interactionProbability() const { return interactionProbability_; }
    int gasIndex() const { return gasIndex_; }
    long double direction() const { return direction_; }
    bool unscattered() const { return unscattered_; }
    const PaneArea& area() const { return area_; }
    const TubeGeometry& tube() const { return tube_; }
    // The photon in flight, or the last one after its flight; null before the first.
    const EmissionPhoton* photon() const { return photon_ ? &*photon_ : nullptr; }

private:
    PaneArea area_;  // the 385 x 385 pane
    TubeGeometry tube_;
    long double interactionProbability_;
    int gasIndex_;
    std::optional<EmissionPhoton> photon_;
    int notDetectedCount_ = 0;
    bool idle_ = true;
    bool counted_ = true;
    long double direction_ = 0.0L;
    bool unscattered_ = true;
};

} // namespace sims
