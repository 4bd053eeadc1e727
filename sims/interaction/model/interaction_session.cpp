/*
 * Keeps the pane, the photon type and Photons Sent consistent: a view change replaces the pane
 * with one built from the given random source, and every change of view or type reapplies the
 * type's interaction probability to the pane before zeroing the counts.
 */
#include "sims/interaction/model/interaction_session.h"

namespace sims {

InteractionSession::InteractionSession(support::RandomSource& random)
    : pane_(std::make_unique<InteractionModel>(ViewScale::LargeScale, random))
{
    applyPhotonType();
}

bool InteractionSession::setView(ViewScale view, support::RandomSource& random)
{
    if (view == pane_->view()) return false;
    pane_ = std::make_unique<InteractionModel>(view, random);
    applyPhotonType();
    reset();
    return true;
}

bool InteractionSession::setPhotonType(PhotonType type)
{
    if (type == photonType_) return false;
    photonType_ = type;
    applyPhotonType();
    reset();
    return true;
}

std::optional<PhotonFrame> InteractionSession::step(support::RandomSource& random)
{
    // A press while a photon flies is ignored and not counted.
    if (!pane_->idle()) return std::nullopt;
    ++photonsSent_;
    return pane_->startPhoton(random);
}

void InteractionSession::reset()
{
    photonsSent_ = 0;
    pane_->resetCounts();
}

void InteractionSession::applyPhotonType()
{
    pane_->setInteraction(closeUpInteractionRadius, interactionProbability(photonType_, pane_->view()));
}

} // namespace sims
