#include "support/random_source.h"

#include <chrono>
#include <ctime>

namespace helioflux {

std::uint32_t RandomSource::seedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    const auto hundredths = static_cast<std::uint32_t>(sinceSecond.count() / 10);
    const std::uint32_t low = static_cast<std::uint32_t>(local.tm_hour) * 256u
                              + static_cast<std::uint32_t>(local.tm_min);
    const std::uint32_t high = static_cast<std::uint32_t>(local.tm_sec) * 256u + hundredths;
    return (high << 16) | low;
}

std::uint16_t RandomSource::nextInt(std::uint16_t bound)
{
    step();
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(seed_) * bound) >> 32);
}

long double RandomSource::nextReal()
{
    step();
    // (seed as signed 32-bit + 2^31) / 2^32: flipping the top bit does the addition.
    const std::uint32_t shifted = seed_ ^ 0x80000000u;
    return static_cast<long double>(shifted) / 4294967296.0L;
}

} // namespace helioflux
