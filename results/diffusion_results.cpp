/*
 * Builds the escaping-photons results section from a DiffusionTally, counting escapes per interval
 * and crediting escapes not yet stored in an interval to the current one.
 */
#include "results/diffusion_results.h"

#include "support/formatting.h"

#include <algorithm>
#include <numeric>

namespace helioflux {

DiffusionTally::EscapeCounts intervalEscapes(const DiffusionTally& tally)
{
    DiffusionTally::EscapeCounts counts = tally.escapeCounts();
    const int stored = std::accumulate(counts.begin(), counts.end(), 0);
    const int current = std::clamp(tally.currentInterval(), 0, DiffusionTally::lastInterval);
    // Example: stored counts sum to 40 and escaped() is 47, so the current interval, clamped into
    // range, gains 7.
    counts[static_cast<std::size_t>(current)] += tally.escaped() - stored;
    return counts;
}

ResultsSection intervalSection(const DiffusionTally& tally)
{
    ResultsSection section{"Escaping Photons", {}};
    section.rows.push_back({"Ticks per Interval", formatInteger(tally.ticksPerInterval())});
    section.rows.push_back({"Interval", "From Tick", "Escaped"});
    const DiffusionTally::EscapeCounts counts = intervalEscapes(tally);
    for (int i = 0; i < DiffusionTally::intervalCount; ++i)
        section.rows.push_back({formatInteger(i), formatInteger(i * tally.ticksPerInterval()),
                                formatInteger(counts[static_cast<std::size_t>(i)])});
    return section;
}

} // namespace helioflux
