#pragma once
// The pane of the interaction window: atoms on black, and single photons
// that cross from left to right and may be scattered on the way.
#include "sims/common/photon_drawing.h"
#include "sims/interaction/atom_images.h"
#include "sims/interaction/model/interaction_model.h"
#include "platform/timers.h"
#include "simframe/photon_animation.h"

#include <memory>
#include <optional>
#include <vector>

namespace sims {

class InteractionAnimation : public simframe::PhotonAnimation {
public:
    // The pane shows and steps `model`, whose scenery is already placed; a
    // change of view makes a new pane over a new model.
    InteractionAnimation(simframe::SimWindow& owner, sims::InteractionModel& model);

    void setupWindow() override;

    // Shows the photon just launched at the left edge and starts the pane's timer.
    void launch(const sims::PhotonFrame& first);

    const sims::InteractionModel& model() const { return model_; }
    bool photonInFlight() const override { return timer_->isActive(); }

private:
    void photonTick();

    sims::InteractionModel& model_;
    std::vector<std::unique_ptr<CloseUpAtom>> atoms_;  // Close-Up only
    std::optional<PhotonDrawing> photon_;             // while a photon flies
    std::unique_ptr<platform::Timer> timer_;          // runs while a photon flies
};

} // namespace sims
