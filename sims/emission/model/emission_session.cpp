/*
 * Wraps the flight model with the Step and Run counts of an emission window. step launches a
 * photon only while the pane is idle and records the detected count first, so the count holds
 * steady during the flight. startRun and runTick drive a Run until runCount photons have left, and
 * reset zeroes both the session's counts and the pane's.
 */
#include "sims/emission/model/emission_session.h"

namespace sims {

EmissionSession::EmissionSession(long double interactionProbability, int gasIndex)
    : pane_(interactionProbability, gasIndex)
{
}

std::optional<PhotonFrame> EmissionSession::step()
{
    if (!pane_.idle()) return std::nullopt;
    // Taken before the increment, while Sent less Not Detected still describes only finished
    // photons: with 3 sent and 1 lost, this keeps 2 during the fourth flight.
    detectedBeforeFlight_ = detectedCount();
    ++photonsSent_;
    return pane_.startPhoton();
}

std::optional<PhotonFrame> EmissionSession::startRun()
{
    reset();
    return step();
}

EmissionSession::RunTick EmissionSession::runTick()
{
    // Checked before stepping, so the tick after the last photon ends the Run instead of sending
    // one more.
    if (runComplete()) return RunTick::Finished;
    return step() ? RunTick::Sent : RunTick::Waiting;
}

void EmissionSession::reset()
{
    photonsSent_ = 0;
    detectedBeforeFlight_ = 0;
    pane_.resetCounts();
}

bool EmissionSession::setRunCount(long count)
{
    // Checked on the long value, so counts beyond the int range are rejected before the cast.
    if (count < minRunCount || count > maxRunCount) return false;
    runCount_ = static_cast<int>(count);
    return true;
}

int EmissionSession::detectedCount() const
{
    // Idle means every sent photon has been decided; in flight, the new photon's fate is unknown,
    // so the stored value is shown.
    return pane_.idle() ? photonsSent_ - pane_.notDetectedCount() : detectedBeforeFlight_;
}

} // namespace sims
