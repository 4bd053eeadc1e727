/*
 * Builds a generator seed from the local time of day.
 */
#include "support/random_source.h"

#include <chrono>
#include <ctime>

namespace support {

std::uint32_t RandomSource::seedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    // The milliseconds within the current second are divided by 10, so 437 ms gives 43 hundredths.
    const auto hundredths = static_cast<std::uint32_t>(sinceSecond.count() / 10);
    const std::uint32_t low = static_cast<std::uint32_t>(local.tm_hour) * 256u
                              + static_cast<std::uint32_t>(local.tm_min);
    const std::uint32_t high = static_cast<std::uint32_t>(local.tm_sec) * 256u + hundredths;
    // For example, 14:05:30.43 gives low 14*256+5 = 3589 and high 30*256+43 = 7723.
    return (high << 16) | low;
}

} // namespace support
