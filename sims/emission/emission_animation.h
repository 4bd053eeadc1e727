#pragma once
// The pane of the line emission, continuum and experiment windows: a lamp at
// the left, a tube of gas in the middle and a detector eye at the right, on a
// blue background; the photon flies on the pane's own timer.
#include "sims/emission/model/emission_flight.h"
#include "sims/common/photon_drawing.h"
#include "platform/timers.h"
#include "simframe/photon_animation.h"

#include <array>
#include <memory>
#include <optional>

namespace sims {

// The tube's colour by gas index: H, O, Mg, Na, Ca.
inline constexpr std::array<platform::Colour, 5> gasColours = {
    qRgb(255, 0, 0), qRgb(0, 255, 255), qRgb(255, 0, 255),
    qRgb(255, 255, 0), qRgb(0, 255, 0)};

class EmissionAnimation : public simframe::PhotonAnimation {
public:
    // The pane shows and steps `flight`, which its window owns.
    EmissionAnimation(simframe::SimWindow& owner, sims::EmissionFlight& flight);

    void setupWindow() override;

    // Shows the photon just emitted at the lamp and starts the pane's timer.
    void launch(const sims::PhotonFrame& first);
    // Another gas in the tube: its probability takes effect and the tube is
    // painted again in its colour.
    void setGas(long double interactionProbability, int gasIndex);

    const sims::EmissionFlight& flight() const { return flight_; }
    bool photonInFlight() const override { return timer_->isActive(); }

private:
    void drawScene();
    void photonTick();

    sims::EmissionFlight& flight_;
    std::optional<PhotonDrawing> photon_;  // while a photon flies
    std::unique_ptr<platform::Timer> timer_;  // runs while a photon flies
};

} // namespace sims
