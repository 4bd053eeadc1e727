/*
 * Keeps the window's counts of a pulse and files its escapes into time intervals. record is fed
 * after every tick. It stores an interval's escapes only when a tick crosses into the next
 * interval or the pulse finishes. closePulse then writes the zero that ends the curve. prepareRun
 * fixes the interval length and the graph scale before a run's first record.
 */
#include "sims/diffusion/model/diffusion_tally.h"

#include "support/rounding.h"

#include <algorithm>

namespace sims {

int ticksPerIntervalFor(int layers)
{
    // Example: 20 layers give 400 × 5 / 60 = 33.33, rounded to 33 ticks per interval.
    return static_cast<int>(support::roundEven(layers * layers * 5.0L / 60.0L));
}

int photonsPerScaleFor(int pulsePhotons)
{
    // 1000 photons give 166.67, rounded to 167. 20 photons give 3.33, rounded to 3 and lifted to
    // the minimum of 5.
    return std::max(5, static_cast<int>(support::roundEven(pulsePhotons * 10 / 60.0L)));
}

int pixelsPerPhotonFor(int photonsPerScale)
{
    // 167 photons per scale give 0.6, rounded to 1 pixel per photon; 5 give 20.
    return static_cast<int>(support::roundEven(100.0L / photonsPerScale));
}

DiffusionTally::DiffusionTally(int layers, int pulsePhotons)
{
    prepareRun(layers, pulsePhotons);
}

void DiffusionTally::prepareRun(int layers, int pulsePhotons)
{
    pulsePhotons_ = pulsePhotons;
    ticksPerInterval_ = ticksPerIntervalFor(layers);
    photonsPerScale_ = photonsPerScaleFor(pulsePhotons);
    pixelsPerPhoton_ = pixelsPerPhotonFor(photonsPerScale_);
    reset();
}

void DiffusionTally::reset()
{
    escaped_ = 0;
    percentEscaped_ = 0.0f;
    interactions_ = 0;
    currentInterval_ = 0;
    escapeCounts_.fill(0);
    escapedAtIntervalStart_ = 0;
}

std::optional<IntervalCount> DiffusionTally::record(int tickCount, int escapedCount, bool finished)
{
    interactions_ = tickCount;
    escaped_ = escapedCount;
    percentEscaped_ = static_cast<float>(static_cast<long double>(escaped_) / pulsePhotons_ * 100.0L);
    previousInterval_ = currentInterval_;
    // Capped at lastInterval, so every tick from 60 intervals on falls in the last one. With 33
    // ticks per interval, tick 33 enters interval 1, and that call stores interval 0's escapes.
    currentInterval_ = std::min(interactions_ / ticksPerInterval_, lastInterval);
    if (currentInterval_ == previousInterval_ && !finished) return std::nullopt;
    const IntervalCount stored{previousInterval_, escaped_ - escapedAtIntervalStart_};
    escapeCounts_[stored.interval] = stored.count;
    escapedAtIntervalStart_ = escaped_;
    return stored;
}

std::optional<IntervalCount> DiffusionTally::closePulse()
{
    if (currentInterval_ >= lastInterval) return std::nullopt;
    // When the final tick stayed in its interval, the count just stored there
    // stands and the zero follows it.
    const int zeroAt = currentInterval_ == previousInterval_ ? currentInterval_ + 1 : currentInterval_;
    escapeCounts_[zeroAt] = 0;
    // Advancing makes the interval holding the zero the current one.
    ++currentInterval_;
    return IntervalCount{zeroAt, 0};
}

} // namespace sims
