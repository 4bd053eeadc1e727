#pragma once
// The "Escaping Photons" graph in words, for a screen reader: each interval
// the curve has reached, and the shape of the curve in a sentence.
#include "sims/diffusion/model/diffusion_tally.h"

#include <QString>

#include <vector>

namespace sims {

// The interval whose point the yellow line T(n²) stands on: n² ticks.
inline constexpr int markerInterval = 12;

struct EscapeCurve {
    std::vector<int> counts;  // the escapes of intervals 0 to the current one
    int ticksPerInterval = 0;
};

// The escapes per interval so far, the current interval's among them.
EscapeCurve escapeCurve(const DiffusionTally& tally);

// "interval 5, ticks 165 to 198: 14 photons", and on the yellow line's
// interval ", at the yellow line T(n²)"; the last interval takes every later tick.
QString intervalWords(const EscapeCurve& curve, int interval);

// "The curve rises to a peak of 14 in interval 5, well before the yellow
// line, then a long tail to interval 23."; empty while no photon has escaped.
QString shapeWords(const EscapeCurve& curve);

} // namespace sims
