#pragma once
#include "sims/emission/model/emission_flight.h"

#include <optional>

namespace sims {

// The counts and the Step/Run logic of an emission window (line emission,
// continuum and experiment), around the pane's flight model.
class EmissionSession {
public:
    static constexpr int minRunCount = 1;
    static constexpr int maxRunCount = 100;
    static constexpr int initialRunCount = 15;

    enum class RunTick { Sent, Waiting, Finished };

    explicit EmissionSession(long double interactionProbability, int gasIndex = 0);

    EmissionFlight& pane() { return pane_; }
    const EmissionFlight& pane() const { return pane_; }

    // Sends a photon if none flies (beep, count); returns its first drawing.
    std::optional<PhotonFrame> step();
    // Start of a Run: the counts restart, then the first photon leaves.
    std::optional<PhotonFrame> startRun();
    // One tick of the Run timer: the next photon once the previous one has
    // left, until runCount have been sent; Finished means the Run stops.
    RunTick runTick();
    // The Run has sent its runCount photons: its next tick ends it.
    bool runComplete() const { return photonsSent_ >= runCount_; }

    // Zeroes every count; a photon in flight is left out of the new counts.
    void reset();

    // Accepts 1..100 photons per Run; returns false and keeps the count otherwise.
    bool setRunCount(long count);

    int runCount() const { return runCount_; }
    int photonsSent() const { return photonsSent_; }
    int notDetectedCount() const { return pane_.notDetectedCount(); }
    // Photons Sent less Not Detected; while a photon flies, the value before it left.
    int detectedCount() const;

private:
    EmissionFlight pane_;
    int runCount_ = initialRunCount;
    int photonsSent_ = 0;
    int detectedBeforeFlight_ = 0;
};

} // namespace sims
