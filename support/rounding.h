#pragma once
#include <cmath>

namespace helioflux {

// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long roundEven(long double value)
{
    return static_cast<long>(std::nearbyintl(value));  // default mode: to nearest, ties to even
}

// A full turn, in the extended precision the walks use.
inline constexpr long double twoPi = 6.283185307179586477L;

} // namespace helioflux
