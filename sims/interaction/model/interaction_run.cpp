#include "sims/interaction/model/interaction_run.h"

#include "sims/interaction/model/interaction_session.h"

#include <stdexcept>

namespace sims {

InteractionRunResult runInteraction(support::RandomSource& random, ViewScale view, PhotonType type, int photons)
{
    if (photons < 0) throw std::invalid_argument("negative photon count");
    // As in the window: it opens on a Large Scale pane with line photons
    // (those scenery draws come first), then the view and the type are chosen.
    InteractionSession session(random);
    session.setView(view, random);
    session.setPhotonType(type);
    InteractionModel& pane = session.pane();

    InteractionRunResult result;
    result.probability = pane.interactionProbability();
    result.atoms = pane.atoms();
    result.photons.reserve(static_cast<std::size_t>(photons));
    for (int i = 0; i < photons; ++i) {
        session.step(random);
        InteractionPhotonRecord record;
        do {
            ++record.steps;
        } while (!pane.photonTick(random).ended);
        record.interactions = pane.lastInteractions();
        record.x = pane.photon()->x();
        record.y = pane.photon()->y();
        result.photons.push_back(record);
    }
    result.sent = session.photonsSent();
    result.scattered = pane.scatteredCount();
    result.lastInteractions = pane.lastInteractions();
    result.maxInteractions = pane.maxInteractions();
    return result;
}

} // namespace sims
