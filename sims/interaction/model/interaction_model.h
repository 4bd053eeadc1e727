#pragma once
#include "sims/common/model/emission_photon.h"
#include "sims/common/model/pane_area.h"
#include "sims/common/model/photon_type.h"
#include "support/random_source.h"

#include <optional>
#include <vector>

namespace sims {

// Large Scale: many small atoms, an interaction may happen at any step.
// Close-Up: 15 large atoms, an interaction needs the photon near a centre.
enum class ViewScale { LargeScale, CloseUp };

// Chance of an interaction per test, by photon type and view.
long double interactionProbability(PhotonType type, ViewScale view);

inline constexpr long double closeUpInteractionRadius = 18.0L;

struct PanePoint {
    int x = 0;
    int y = 0;
};

// Two Close-Up atoms are too close when their centres are within 49 pixels
// on both axes.
bool atomsConflict(PanePoint a, PanePoint b);

// What one tick did, for the pane to draw and sound.
struct InteractionTick {
    PhotonFrames frames;               // photon drawings, in order
    bool interacted = false;           // beep: a Large Scale redirection or a Close-Up hit
    std::optional<int> excitedAtom;    // atom index to show excited (it covers the photon)
    std::optional<int> releasedAtom;   // beep: this atom re-emitted the photon; show it normal
    bool ended = false;                // beep: the photon left; copy the whole scene back

    bool beep() const { return interacted || releasedAtom.has_value() || ended; }
};

// The interaction pane's model. Making it draws its scenery: 500 dot
// positions in Large Scale, 15 atoms in Close-Up; then single photons fly
// from the left edge to the right and may be scattered on the way.
class InteractionModel {
public:
    static constexpr int dotCount = 500;
    static constexpr int atomCount = 15;
    static constexpr int photonSize = 12;
    static constexpr long double photonSpeed = 20.0L;
    static constexpr int holdTicks = 3;

    InteractionModel(ViewScale view, support::RandomSource& random);

    void setInteraction(long double radius, long double probability);

    // Launches a photon at the left edge if none flies; returns its first drawing.
    std::optional<PhotonFrame> startPhoton(support::RandomSource& random);
    // One step of the photon in flight; does nothing while idle.
    InteractionTick photonTick(support::RandomSource& random);

    // Zeroes Scattered, the last photon's interactions and their maximum.
    void resetCounts();

    ViewScale view() const { return view_; }
    const PaneArea& area() const { return area_; }
    // Large Scale scenery, to be stamped once; no test reads it.
    const std::vector<PanePoint>& dots() const { return dots_; }
    // Close-Up atom centres, in placement order.
    const std::vector<PanePoint>& atoms() const { return atoms_; }
    long double interactionRadius() const { return interactionRadius_; }
    long double interactionProbability() const { return interactionProbability_; }

    bool idle() const { return idle_; }
    int scatteredCount() const { return scatteredCount_; }
    int lastInteractions() const { return lastInteractions_; }
    // The largest lastInteractions since the pane was made or reset.
    int maxInteractions() const { return maxInteractions_; }
    int photonInteractions() const { return photonInteractions_; }
    int excitedTicks() const { return excitedTicks_; }
    long double direction() const { return direction_; }
    bool unscattered() const { return unscattered_; }
    // The photon in flight, or the last one after its flight; null before the first.
    const EmissionPhoton* photon() const { return photon_ ? &*photon_ : nullptr; }

private:
    void placeAtoms(support::RandomSource& random);
    void reemit(support::RandomSource& random, InteractionTick& tick);
    void testLargeScale(support::RandomSource& random, InteractionTick& tick);
    void testCloseUp(support::RandomSource& random, InteractionTick& tick);

    ViewScale view_;
    PaneArea area_;  // the 385 x 385 pane
    std::vector<PanePoint> dots_;
    std::vector<PanePoint> atoms_;
    int xMin_ = 0;
    int xMax_;
    long double interactionRadius_ = closeUpInteractionRadius;
    long double interactionProbability_ = 0.0L;

    std::optional<EmissionPhoton> photon_;
    bool idle_ = true;
    long double direction_ = 0.0L;
    bool unscattered_ = true;
    int excitedTicks_ = 0;
    int hitAtom_ = 0;
    int photonInteractions_ = 0;
    int scatteredCount_ = 0;
    int lastInteractions_ = 0;
    int maxInteractions_ = 0;
};

} // namespace sims
