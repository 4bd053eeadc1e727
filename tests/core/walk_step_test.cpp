#include "sims/common/model/walk_step.h"
#include "support/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>

using namespace support;
using namespace sims;

namespace {

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The library's separate sine and cosine, called through pointers so that the
// compiler cannot merge the two calls into one.
long double (*volatile separateSin)(long double) = ::sinl;
long double (*volatile separateCos)(long double) = ::cosl;

// The step through separate sine and cosine calls, as the walk once made it.
void turnAndMoveSeparately(long double u, long double& direction, long double& x, long double& y)
{
    direction = direction + u * twoPi;
    if (direction > twoPi) direction = direction - twoPi;
    x = x + separateCos(direction) * walkStepLength;
    y = y + separateSin(direction) * walkStepLength;
}

} // namespace

// The walks take sine and cosine from one call; their positions must stay
// the bits that separate calls give, for the headings a walk actually takes
// and for the edges of the range.
TEST(WalkStep, OneCallForSineAndCosineGivesTheSeparateCallsBits)
{
    RandomSource random(0xCAFEBABEu);
    long double direction = 0.0L, x = 192.5L, y = 192.5L;
    long double directionRef = 0.0L, xRef = 192.5L, yRef = 192.5L;
    for (int i = 0; i < 200000; ++i) {
        const long double u = random.nextReal();
        turnAndMove(u, direction, x, y);
        turnAndMoveSeparately(u, directionRef, xRef, yRef);
        ASSERT_TRUE(sameBits(x, xRef) && sameBits(y, yRef)) << "step " << i;
    }
    const long double edges[] = {0.0L, 1e-4000L, 0x1p-64L, 0.785398163397448309616L, 1.5707963267948966192L,
                                 3.1415926535897932385L, 4.7123889803846898577L, twoPi, twoPi - 0x1p-61L};
    for (const long double angle : edges) {
        SCOPED_TRACE(testing::Message() << "angle " << std::setprecision(21) << angle);
        long double sine = 0.0L, cosine = 0.0L;
        ::sincosl(angle, &sine, &cosine);
        EXPECT_TRUE(sameBits(sine, separateSin(angle))) << static_cast<double>(angle);
        EXPECT_TRUE(sameBits(cosine, separateCos(angle))) << static_cast<double>(angle);
    }
}
