#include "support/random_source.h"
#include "support/rounding.h"

#include <gtest/gtest.h>

using helioflux::RandomSource;

TEST(RandomSource, StepsBeforeEveryDraw)
{
    // Seeds from 0: 1, 134775814, 134775814 * 134775813 + 1 (mod 2^32) = 1542887223 ...
    RandomSource r(0);
    EXPECT_EQ(r.nextInt(10), 0);  // floor(1 * 10 / 2^32)
    EXPECT_EQ(r.seed(), 1u);
    EXPECT_EQ(r.nextInt(65535), 2056);  // floor(134775814 * 65535 / 2^32)
    EXPECT_EQ(r.seed(), 134775814u);
    const std::uint32_t third = 134775814u * 134775813u + 1u;
    EXPECT_EQ(r.nextInt(1), 0);  // bound 1 always gives 0
    EXPECT_EQ(r.seed(), third);
}

TEST(RandomSource, RealDrawTreatsSeedAsSigned)
{
    struct Case { std::uint32_t before; long double expected; };
    // seed after the step = before * 134775813 + 1
    const Case cases[] = {
        {0u, (1.0L + 2147483648.0L) / 4294967296.0L},
    };
    for (const auto& c : cases) {
        RandomSource r(c.before);
        EXPECT_EQ(r.nextReal(), c.expected);
    }
    // A seed of 0x80000000 after the step (signed -2^31) gives exactly 0.
    // Find the predecessor: 0x80000000 = s*134775813+1  -> s = (0x7FFFFFFF) * inv(134775813).
    std::uint32_t inv = 1;
    for (int i = 0; i < 5; ++i) inv *= 2u - 134775813u * inv;  // Newton's method for the inverse mod 2^32
    RandomSource r(0x7FFFFFFFu * inv);
    EXPECT_EQ(r.nextReal(), 0.0L);
    EXPECT_EQ(r.seed(), 0x80000000u);
    RandomSource top(0x7FFFFFFEu * inv);  // lands on 0x7FFFFFFF: just below 1
    EXPECT_LT(top.nextReal(), 1.0L);
}

TEST(RandomSource, ClockSeedPacksTimeOfDay)
{
    const std::uint32_t s = RandomSource::seedFromClock();
    EXPECT_LT(s & 0xFFu, 60u);            // minute
    EXPECT_LT((s >> 8) & 0xFFu, 24u);     // hour
    EXPECT_LT((s >> 16) & 0xFFu, 100u);   // hundredths
    EXPECT_LT((s >> 24) & 0xFFu, 61u);    // second
}

TEST(Rounding, HalvesGoToEven)
{
    struct Case { long double in; long out; };
    const Case cases[] = {{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {192.5L, 192}, {2.4999L, 2}, {2.51L, 3}};
    for (const auto& c : cases) EXPECT_EQ(helioflux::roundEven(c.in), c.out) << static_cast<double>(c.in);
}
