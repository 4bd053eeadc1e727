/*
 * Turns the diffusion tally into a results section. intervalEscapes completes the stored
 * per-interval counts with the escapes not yet stored. intervalSection lays them out as a heading,
 * the interval length, a header row and one row per interval.
 */
#include "sims/diffusion/diffusion_results.h"

#include "support/formatting.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace results {

sims::DiffusionTally::EscapeCounts intervalEscapes(const sims::DiffusionTally& tally)
{
    sims::DiffusionTally::EscapeCounts counts = tally.escapeCounts();
    // stored is what the closed intervals hold; the difference from escaped() is what the current
    // interval has gathered. For example, with stored 40, escaped 52 and current interval 3,
    // counts[3] gains 12.
    const int stored = std::accumulate(counts.begin(), counts.end(), 0);
    // The clamp keeps the index inside the array, so a negative interval counts as the first one
    // and one past the end counts as the last.
    const int current = std::clamp(tally.currentInterval(), 0, sims::DiffusionTally::lastInterval);
    counts[static_cast<std::size_t>(current)] += tally.escaped() - stored;
    return counts;
}

ResultsSection intervalSection(const sims::DiffusionTally& tally)
{
    const auto text = [](const char* source) {
        // The text is translated at call time; QT_TRANSLATE_NOOP only marks each source text for
        // extraction.
        return QCoreApplication::translate("DiffusionResults", source).toStdString();
    };
    ResultsSection section{text(QT_TRANSLATE_NOOP("DiffusionResults", "Escaping Photons")), {}};
    section.rows.push_back({text(QT_TRANSLATE_NOOP("DiffusionResults", "Ticks per Interval")),
                            support::formatInteger(tally.ticksPerInterval())});
    section.rows.push_back({text(QT_TRANSLATE_NOOP("DiffusionResults", "Interval")),
                            text(QT_TRANSLATE_NOOP("DiffusionResults", "From Tick")),
                            text(QT_TRANSLATE_NOOP("DiffusionResults", "Escaped"))});
    const sims::DiffusionTally::EscapeCounts counts = intervalEscapes(tally);
    // Each interval begins at i times the interval length; with 20 ticks per interval, for
    // example, interval 3 begins at tick 60.
    for (int i = 0; i < sims::DiffusionTally::intervalCount; ++i)
        section.rows.push_back({support::formatInteger(i), support::formatInteger(i * tally.ticksPerInterval()),
                                support::formatInteger(counts[static_cast<std::size_t>(i)])});
    return section;
}

} // namespace results
