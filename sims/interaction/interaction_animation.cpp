#include "sims/interaction/interaction_animation.h"

#include "platform/user_signals.h"
#include "simframe/sim_window.h"

namespace sims {

using namespace platform;

InteractionAnimation::InteractionAnimation(simframe::SimWindow& owner, sims::InteractionModel& model)
    : PhotonAnimation(owner, 0, 0, simframe::paneSize, simframe::paneSize), model_(model),
      timer_(owner.timers().makeTimer(*this, [this] { photonTick(); }))
{
}

// The scenery goes into the picture once: the dots are stamped and forgotten,
// the Close-Up atoms stay to be shown excited and normal again.
void InteractionAnimation::setupWindow()
{
    setBackground(qRgb(0, 0, 0));
    createPicture(true);
    AtomDot dot;
    for (const sims::PanePoint& p : model_.dots()) dot.stamp(memoryDC(), p.x, p.y);
    for (const sims::PanePoint& p : model_.atoms()) {
        atoms_.push_back(std::make_unique<CloseUpAtom>(p.x, p.y));
        atoms_.back()->drawNormal(memoryDC());
    }
}

void InteractionAnimation::launch(const sims::PhotonFrame& first)
{
    photon_.emplace(sims::InteractionModel::photonSize, qRgb(255, 0, 0));
    photon_->draw(first, windowDC(), memoryDC());
    timer_->start(std::chrono::milliseconds(1));
}

// The photon and an excited atom are drawn on the screen only; the picture
// keeps the bare scenery.
void InteractionAnimation::photonTick()
{
    const sims::InteractionTick tick = model_.photonTick(owner().random());
    if (tick.releasedAtom) atoms_[static_cast<std::size_t>(*tick.releasedAtom)]->drawNormal(windowDC());
    for (const sims::PhotonFrame& frame : tick.frames) photon_->draw(frame, windowDC(), memoryDC());
    if (tick.excitedAtom) atoms_[static_cast<std::size_t>(*tick.excitedAtom)]->drawExcited(windowDC());
    if (tick.beep()) beep();
    if (!tick.ended) return;
    timer_->stop();
    blit(windowDC());  // the whole scenery again: the photon is gone
    owner().updateValues();
    photon_.reset();
}

} // namespace sims
