#pragma once
#include "sims/interaction/model/interaction_model.h"

#include <memory>
#include <optional>

namespace sims {

// The interaction window's state around its pane: the view, the photon type,
// Photons Sent. A change of view makes a new pane, with new scenery.
class InteractionSession {
public:
    // The window as it opens: a Large Scale pane (its scenery draws) with
    // line photons. Other views and types are reached only through the
    // changes below, so every caller makes the same draws as the window.
    explicit InteractionSession(support::RandomSource& random);

    InteractionModel& pane() { return *pane_; }
    const InteractionModel& pane() const { return *pane_; }
    ViewScale view() const { return pane_->view(); }
    PhotonType photonType() const { return photonType_; }
    int photonsSent() const { return photonsSent_; }

    // A new pane of view `view` (a photon in flight is dropped uncounted), the
    // current photon type applied to it, and the counts reset. Returns false
    // and changes nothing when the view is already shown.
    bool setView(ViewScale view, support::RandomSource& random);
    // The new probability takes effect at once, also for a photon in flight;
    // the counts reset. Returns false when the type is already chosen.
    bool setPhotonType(PhotonType type);

    // Sends a photon if none flies (beep, count); returns its first drawing.
    std::optional<PhotonFrame> step(support::RandomSource& random);
    // Zeroes every count. A photon in flight flies on and is counted when it leaves.
    void reset();

private:
    void applyPhotonType();

    std::unique_ptr<InteractionModel> pane_;
    PhotonType photonType_ = PhotonType::Line;
    int photonsSent_ = 0;
};

} // namespace sims
