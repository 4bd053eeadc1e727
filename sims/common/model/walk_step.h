#pragma once
#include "support/rounding.h"

#include <cmath>
#include <math.h>  // sincosl

namespace sims {

// A pixel of the animation pane: x to the right, y downwards.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Pixels a photon travels per interaction: one layer thickness.
inline constexpr long double walkStepLength = 2.0L;

// One interaction: turn by the fraction u of a full turn (folding back into
// 0..2π) and travel one step in the new direction. Sine and cosine come from
// one call, which reduces the angle once; the C library gives the same bits
// as separate sinl and cosl (checked in the tests).
inline void turnAndMove(long double u, long double& direction, long double& x, long double& y)
{
    direction = direction + u * support::twoPi;
    if (direction > support::twoPi) direction = direction - support::twoPi;
    long double sine = 0.0L;
    long double cosine = 0.0L;
    ::sincosl(direction, &sine, &cosine);
    x = x + cosine * walkStepLength;
    y = y + sine * walkStepLength;
}

inline long double distanceFrom(long double x, long double y, long double centreX, long double centreY)
{
    return std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
}

// A photon whose distance from the centre reaches the rim has escaped.
inline bool reachedRim(long double distance, int radiusPx)
{
    return distance >= static_cast<long double>(radiusPx);
}

inline PixelPoint toPixel(long double x, long double y)
{
    return {static_cast<int>(support::roundEven(x)), static_cast<int>(support::roundEven(y))};
}

} // namespace sims
