/*
 * Turns the escape tally into spoken text. escapeCurve cuts the tally's per-interval escapes down
 * to the intervals reached so far and pairs them with the interval length. intervalWords and
 * shapeWords read only that curve, so a caller takes one curve and words every interval from it
 * consistently. intervalWords gives one interval's tick span and count. shapeWords finds the peak
 * and the first and last intervals with escapes, and sums up the curve in one sentence.
 */
#include "sims/diffusion/escape_graph_words.h"

#include "sims/diffusion/diffusion_results.h"
#include "simframe/panel_access.h"

#include <QCoreApplication>

#include <algorithm>

namespace sims {

namespace {

// Translates in the EscapeGraph context and passes n as the plural count; the default -1 is for
// texts without %n.
QString text(const char* source, int n = -1)
{
    return QCoreApplication::translate("EscapeGraph", source, nullptr, n);
}

// Where an interval lies from the yellow line.
QString besideMarker(int interval)
{
    // The distance in intervals from markerInterval (12). Interval 9 is 3 before and reads "well
    // before", 11 reads "just before", 14 "just after" and 15 "well after".
    const int apart = interval - markerInterval;
    if (apart < -2) return text(QT_TRANSLATE_NOOP("EscapeGraph", "well before the yellow line"));
    if (apart < 0) return text(QT_TRANSLATE_NOOP("EscapeGraph", "just before the yellow line"));
    if (apart == 0) return text(QT_TRANSLATE_NOOP("EscapeGraph", "at the yellow line"));
    if (apart <= 2) return text(QT_TRANSLATE_NOOP("EscapeGraph", "just after the yellow line"));
    return text(QT_TRANSLATE_NOOP("EscapeGraph", "well after the yellow line"));
}

} // namespace

EscapeCurve escapeCurve(const DiffusionTally& tally)
{
    const DiffusionTally::EscapeCounts all = results::intervalEscapes(tally);
    // The clamp keeps the copy inside the 61-entry array whatever currentInterval holds. The
    // current interval itself is included, so currentInterval 4 gives five counts.
    const int last = std::clamp(tally.currentInterval(), 0, DiffusionTally::lastInterval);
    return {std::vector<int>(all.begin(), all.begin() + last + 1), tally.ticksPerInterval()};
}

QString intervalWords(const EscapeCurve& curve, int interval)
{
    // at() throws std::out_of_range for an interval past the curve, so callers must stay below
    // counts.size().
    const int count = curve.counts.at(static_cast<std::size_t>(interval));
    // Example: with 33 ticks per interval, interval 5 starts at tick 165 and is worded as ticks
    // 165 to 198.
    const int from = interval * curve.ticksPerInterval;
    const QString ticks =
        interval == DiffusionTally::lastInterval
            ? text(QT_TRANSLATE_NOOP("EscapeGraph", "interval %1, ticks %2 and later")).arg(interval).arg(from)
            : text(QT_TRANSLATE_NOOP("EscapeGraph", "interval %1, ticks %2 to %3"))
                  .arg(interval)
                  .arg(from)
                  .arg(from + curve.ticksPerInterval);
    QString words = ticks + QStringLiteral(": ") +
                    simframe::englishPlural(text(QT_TRANSLATE_N_NOOP("EscapeGraph", "%n photon(s)"), count), count);
    if (interval == markerInterval)
        words += QStringLiteral(", ") + text(QT_TRANSLATE_NOOP("EscapeGraph", "at the yellow line T(n²)"));
    return words;
}

QString shapeWords(const EscapeCurve& curve)
{
    const std::vector<int>& counts = curve.counts;
    const auto peak = std::max_element(counts.begin(), counts.end());
    // An empty curve or one of all zeros yields an empty string. The check also guarantees that
    // the find_if calls below find a nonzero element.
    if (peak == counts.end() || *peak == 0) return {};
    const auto escaped = [](int count) { return count > 0; };
    // max_element returns the first of equal maxima, so a tie makes the earliest of them the peak.
    const int top = static_cast<int>(peak - counts.begin());
    const int first = static_cast<int>(std::find_if(counts.begin(), counts.end(), escaped) - counts.begin());
    // The reverse search's distance from rend is one past the last nonzero index, hence the -1. In
    // the tail rule that follows, first 2, top 5 and last 23 give a rise of 3 and a tail of 18;
    // since 18 ≥ 6, it reads "long tail". With last 8, the tail of 3 reads "falls off". The max(1,
    // …) stops a peak in the first nonzero interval from making every tail long.
    const int last = static_cast<int>(counts.rend() - std::find_if(counts.rbegin(), counts.rend(), escaped)) - 1;
    // A tail is long when it lasts twice as long as the rise.
    const QString after =
        last == top ? text(QT_TRANSLATE_NOOP("EscapeGraph", "with no escape after it"))
        : last - top >= 2 * std::max(1, top - first)
            ? text(QT_TRANSLATE_NOOP("EscapeGraph", "then a long tail to interval %1")).arg(last)
            : text(QT_TRANSLATE_NOOP("EscapeGraph", "then falls off by interval %1")).arg(last);
    //: %1 the most photons escaped in one interval, %2 that interval, %3 where it lies from the yellow line, %4 what follows
    return text(QT_TRANSLATE_NOOP("EscapeGraph", "The curve rises to a peak of %1 in interval %2, %3, %4."))
        .arg(*peak)
        .arg(top)
        .arg(besideMarker(top), after);
}

} // namespace sims
