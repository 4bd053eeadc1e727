#pragma once
// Seeds that make the exercise's random source produce chosen draws, so that
// tests can steer a model down one path without a fake generator.
#include "support/random_source.h"

#include <cmath>
#include <cstdint>

namespace testing_support {

// The seed one step before `seed`: the generator steps seed * 134775813 + 1.
inline std::uint32_t stepBack(std::uint32_t seed, int steps = 1)
{
    std::uint32_t inverse = 1;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 134775813u * inverse;  // Newton's method mod 2^32
    for (int i = 0; i < steps; ++i) seed = (seed - 1u) * inverse;
    return seed;
}

// A seed whose draw number `skip` + 1 is the real `value` (a multiple of 2^-32 in [0, 1)).
inline std::uint32_t seedForReal(long double value, int skip = 0)
{
    const auto bits = static_cast<std::uint32_t>(std::ldexp(value, 32));
    return stepBack(bits ^ 0x80000000u, skip + 1);
}

// A seed whose next integer draw with `bound` is `value`.
inline std::uint32_t seedForInt(std::uint16_t value, std::uint16_t bound)
{
    const std::uint64_t scaled = (static_cast<std::uint64_t>(value) << 32) + bound - 1;
    return stepBack(static_cast<std::uint32_t>(scaled / bound));
}

// The seed `draws` draws after `seed`.
inline std::uint32_t seedAfter(std::uint32_t seed, int draws)
{
    support::RandomSource r(seed);
    for (int i = 0; i < draws; ++i) r.nextReal();
    return r.seed();
}

} // namespace testing_support
