/*
 * Runs batches of photons without a pane and gathers their outcomes. For each photon, the session
 * starts a flight and the model is ticked until the photon leaves, recording its steps,
 * interactions, result and exit point. The session's totals are then copied into the result.
 * runEmission and runExperiment differ only in the probability and gas they give the session.
 */
#include "sims/emission/model/emission_run.h"

#include "sims/emission/model/emission_session.h"
#include "sims/emission/model/experiment_table.h"

#include <stdexcept>

namespace sims {

namespace {

EmissionRunResult sendPhotons(support::RandomSource& random, EmissionSession& session, int photons)
{
    // Zero photons gives an empty list and the fresh session's counts.
    if (photons < 0) throw std::invalid_argument("negative photon count");
    EmissionRunResult result;
    // The probability is read once, before any photon flies.
    result.probability = session.pane().interactionProbability();
    result.photons.reserve(static_cast<std::size_t>(photons));
    for (int i = 0; i < photons; ++i) {
        // The returned first frame is not needed here; only the flight it starts matters.
        session.step();
        EmissionPhotonRecord record;
        EmissionTick tick;
        // Every tick is counted as a step, including the final one on which the photon leaves.
        do {
            tick = session.pane().photonTick(random);
            ++record.steps;
            if (tick.interacted) ++record.interactions;
        } while (!tick.ended);
        record.detected = tick.detected;
        // After a finished flight the model still holds the photon, so its exit point can be read.
        record.x = session.pane().photon()->x();
        record.y = session.pane().photon()->y();
        result.photons.push_back(record);
    }
    result.sent = session.photonsSent();
    result.detected = session.detectedCount();
    result.notDetected = session.notDetectedCount();
    return result;
}

} // namespace

EmissionRunResult runEmission(support::RandomSource& random, PhotonType type, int photons)
{
    EmissionSession session(emissionProbability(type));
    return sendPhotons(random, session, photons);
}

ExperimentRunResult runExperiment(support::RandomSource& random, int gasIndex, long double energy, int photons)
{
    ExperimentRunResult result;
    result.gasIndex = gasIndex;
    result.energy = energy;
    // The wavelength is derived from the energy by the same function the experiment window uses.
    result.wavelength = wavelengthFor(energy);
    EmissionSession session(experimentProbability(gasIndex, energy), gasIndex);
    result.emission = sendPhotons(random, session, photons);
    return result;
}

} // namespace sims
