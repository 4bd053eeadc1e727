#pragma once
#include <cstdint>

namespace support {

// The exercise's one pseudo-random generator: a 32-bit linear congruential
// step (seed * 134775813 + 1) before every draw. Models receive it by
// reference; nothing reaches for a global.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : seed_(seed) {}

    // Seed from the time of day: low 16 bits hour*256+minute,
    // high 16 bits second*256+hundredths.
    static std::uint32_t seedFromClock();

    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

    // Integer draw: 0 .. bound-1, bound in 1..65535.
    std::uint16_t nextInt(std::uint16_t bound)
    {
        step();
        return static_cast<std::uint16_t>((static_cast<std::uint64_t>(seed_) * bound) >> 32);
    }
    // Real draw in [0, 1): (seed as signed 32-bit + 2^31) / 2^32, where
    // flipping the top bit does the addition. Inline: the walks make one per step.
    long double nextReal()
    {
        step();
        return static_cast<long double>(seed_ ^ 0x80000000u) / 4294967296.0L;
    }

private:
    void step() { seed_ = seed_ * 134775813u + 1u; }
    std::uint32_t seed_;
};

} // namespace support
