#pragma once
#include <cmath>

namespace support {

// The nearest integer as a real, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), without saving or changing the floating-point environment.
// Adding 2^63 moves a value below 2^63 in magnitude where the 64-bit
// significand of the extended real holds no fraction, so the addition itself
// rounds to an integer, to nearest with ties to even; subtracting 2^63 again
// is exact, and the sign is put back so that -0.3 gives -0 as nearbyintl
// does. Larger values, infinities and NaN are returned as they are. Relies
// only on the default rounding mode, which nothing in the program changes.
inline long double roundEvenReal(long double value)
{
    constexpr long double shift = 0x1p63L;
    if (!(std::fabs(value) < shift)) return value;
    const long double toward = std::copysign(shift, value);
    return std::copysign((value + toward) - toward, value);
}

// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long roundEven(long double value)
{
    return static_cast<long>(roundEvenReal(value));
}

// A full turn, in the extended precision the walks use.
inline constexpr long double twoPi = 6.283185307179586477L;

} // namespace support
