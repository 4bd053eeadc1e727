/*
 * Flies one photon at a time across the pane and counts those not detected. startPhoton places it
 * at the lamp on the tube's centre line heading right. Each photonTick moves it, may scatter it
 * while inside the tube, and ends the flight once it leaves the pane. counted_ keeps a flight
 * begun before a reset out of the new count.
 */
#include "sims/emission/model/emission_flight.h"

#include "sims/emission/model/experiment_table.h"
#include "support/rounding.h"

#include <stdexcept>

namespace sims {

// The fields start at zero and setGas then checks and sets them, so a bad gas index throws from
// the constructor too.
EmissionFlight::EmissionFlight(long double interactionProbability, int gasIndex)
    : tube_(TubeGeometry::forPane(area_)), interactionProbability_(0.0L), gasIndex_(0)
{
    setGas(interactionProbability, gasIndex);
}

void EmissionFlight::setGas(long double interactionProbability, int gasIndex)
{
    if (gasIndex < 0 || gasIndex >= gasCount) throw std::out_of_range("gas index out of range");
    interactionProbability_ = interactionProbability;
    gasIndex_ = gasIndex;
}

std::optional<PhotonFrame> EmissionFlight::startPhoton()
{
    // While a photon flies, no second one starts.
    if (!idle_) return std::nullopt;
    idle_ = false;
    counted_ = true;
    direction_ = 0.0L;
    unscattered_ = true;
    // The photon starts at x 12, just right of the lamp, moving at direction 0.
    photon_.emplace(photonSize, 12, tube_.centerY, direction_, photonSpeed);
    return photon_->draw();
}

EmissionTick EmissionFlight::photonTick(support::RandomSource& random)
{
    EmissionTick tick;
    if (idle_) return tick;

    photon_->move();
    tick.frames.push(photon_->draw());
    const int x = photon_->x();
    const int y = photon_->y();

    if (area_.isOutside(x, y)) {
        tick.ended = true;
        // A photon that never scattered counts as detected wherever it leaves; a scattered one
        // only if it leaves at the detector.
        tick.detected = unscattered_ || tube_.atDetector(x, y);
        if (!tick.detected && counted_) ++notDetectedCount_;
        idle_ = true;
        return tick;
    }

    // The first draw decides the interaction; the direction is drawn only when it happens.
    if (tube_.insideTube(x, y) && random.nextReal() < interactionProbability_) {
        tick.interacted = true;
        unscattered_ = false;
        direction_ = random.nextReal() * support::twoPi;
        photon_->redirect(x, y, direction_, photonSpeed);
        tick.frames.push(photon_->draw());  // the black flash marks the point
    }
    return tick;
}

void EmissionFlight::resetCounts()
{
    notDetectedCount_ = 0;
    // Only a flight under way is excluded; an idle model keeps counted_, and the next startPhoton
    // sets it again.
    if (!idle_) counted_ = false;
}

} // namespace sims
