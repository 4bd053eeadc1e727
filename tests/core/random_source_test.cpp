#include "support/random_source.h"
#include "support/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

using support::RandomSource;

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
    struct Case { const char* name; std::uint32_t before; long double expected; };
    // seed after the step = before * 134775813 + 1
    const Case cases[] = {
        {"stepped seed 1 lands just above a half", 0u, (1.0L + 2147483648.0L) / 4294967296.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
    struct Case { const char* name; long double in; long out; };
    const Case cases[] = {
        {"even half rounds down", 2.5L, 2},
        {"odd half rounds up", 3.5L, 4},
        {"negative half rounds to even", -2.5L, -2},
        {"large even half rounds down", 192.5L, 192},
        {"just below a half rounds down", 2.4999L, 2},
        {"just above a half rounds up", 2.51L, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(support::roundEven(c.in), c.out) << static_cast<double>(c.in);
    }
}

TEST(Rounding, AgreesWithTheLibraryOnTrickyValues)
{
    // Halves of both signs and parities, values around 2^63 and 2^64 (where
    // every extended real is an integer), the largest fractions, tiny values,
    // signed zeros and infinities: bit for bit what nearbyintl gives.
    const long double two63 = 0x1p63L;
    const long double cases[] = {
        0.0L, -0.0L, 0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 3.5L, -3.5L, 192.5L, -192.5L,
        0.49999999999999999997L, -0.49999999999999999997L, 0.50000000000000000005L,
        1e-4930L, -1e-4930L, 0x1p-16445L, 0.3L, -0.3L, 0.7L, -0.7L,
        0x1p62L + 0.5L, 0x1p62L + 1.5L, -(0x1p62L + 0.5L), two63 - 0.5L, two63 - 1.5L, -(two63 - 0.5L),
        two63 - 1.0L, two63, -two63, two63 + 2.0L, 0x1p64L, -0x1p64L, 1e300L, -1e4000L,
        4503599627370495.5L, 4503599627370496.5L, 9007199254740993.5L,
        HUGE_VALL, -HUGE_VALL,
    };
    for (const long double value : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(21) << value);
        const long double expected = std::nearbyintl(value);
        const long double got = support::roundEvenReal(value);
        EXPECT_EQ(got, expected) << static_cast<double>(value);
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << static_cast<double>(value);
    }
    EXPECT_TRUE(std::isnan(support::roundEvenReal(NAN)));
}
