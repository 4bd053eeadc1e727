#pragma once
#include <array>
#include <optional>

namespace sims {

// A count stored for one time interval of the escape graph.
struct IntervalCount {
    int interval = 0;
    int count = 0;
    bool operator==(const IntervalCount&) const = default;
};

// Ticks per time interval: 1/12 of n² ticks for n layers, so the 60 intervals
// of the graph span 5 n² ticks.
int ticksPerIntervalFor(int layers);
// Photons that make 100 pixels of curve height: about a sixth of the pulse, at least 5.
int photonsPerScaleFor(int pulsePhotons);
int pixelsPerPhotonFor(int photonsPerScale);

// The diffusion window's counts of a pulse: ticks, escapes, and the photons
// escaped in each of 61 successive time intervals, the last of which takes
// every escape from its start on.
class DiffusionTally {
public:
    static constexpr int intervalCount = 61;
    static constexpr int lastInterval = intervalCount - 1;
    using EscapeCounts = std::array<int, intervalCount>;

    // Counts at zero, with the scale of a pulse of these parameters.
    DiffusionTally(int layers, int pulsePhotons);

    // At Run: the interval length and graph scale for these parameters, then reset().
    void prepareRun(int layers, int pulsePhotons);

    // Counts and intervals back to zero; previousInterval() keeps its value.
    void reset();

    // Takes over the pulse's counts after a tick; call it only while the pulse
    // runs. When the tick enters a new interval, or the pulse has finished,
    // the escapes since the interval began are stored, and returned.
    std::optional<IntervalCount> record(int tickCount, int escapedCount, bool finished);

    // At the end of the pulse: a zero is stored in the interval after the last
    // count stored and the interval index advances, so the curve drops to zero;
    // nothing happens once the last interval is reached.
    std::optional<IntervalCount> closePulse();

    int interactions() const { return interactions_; }
    int escaped() const { return escaped_; }
    float percentEscaped() const { return percentEscaped_; }
    const EscapeCounts& escapeCounts() const { return escapeCounts_; }
    int currentInterval() const { return currentInterval_; }
    int previousInterval() const { return previousInterval_; }
    int ticksPerInterval() const { return ticksPerInterval_; }
    int photonsPerScale() const { return photonsPerScale_; }
    int pixelsPerPhoton() const { return pixelsPerPhoton_; }

private:
    int pulsePhotons_ = 0;
    int interactions_ = 0;
    int escaped_ = 0;
    float percentEscaped_ = 0.0f;
    EscapeCounts escapeCounts_{};
    int currentInterval_ = 0;
    int previousInterval_ = 0;
    int ticksPerInterval_ = 0;
    int photonsPerScale_ = 0;
    int pixelsPerPhoton_ = 0;
    int escapedAtIntervalStart_ = 0;
};

} // namespace sims
