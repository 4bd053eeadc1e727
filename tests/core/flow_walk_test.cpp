/*
 * Tests the random walk of one photon out of a disc. FlowWalk starts at the centre pixel and takes
 * steps of 2 pixels. Before each step it turns by one random fraction of a full turn. The walk
 * ends once the distance from the centre reaches the radius of 2 pixels per layer. FlowCounts
 * keeps the interaction count and the distance as a per cent of the radius, updated from the
 * callback that step takes. runFlowWalks runs several walks in a row on one generator, and
 * referenceWalk restates the rule in plain arithmetic so that the batch can be checked draw for
 * draw.
 */
#include "sims/flow/model/flow_counts.h"
#include "sims/flow/model/flow_walk.h"
#include "sims/flow/model/headless_flow.h"
#include "support/random_source.h"
#include "support/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

using namespace support;
using namespace sims;

namespace {

// The seeds include both ends of the 32-bit range.
const std::uint32_t seeds[] = {0u, 1u, 0x12345678u, 0xCAFEBABEu, 0xFFFFFFFFu};

// Walks one photon from start to escape, counting the way the window does.
struct CountedWalk {
    FlowWalk walk;
    FlowCounts counts;
    int steps = 0;

    explicit CountedWalk(int layers) : walk(layers) { walk.start(); }

    FlowStep step(RandomSource& random)
    {
        ++steps;
        // The counts are updated from inside step's callback, so they read the walk just after the
        // move.
        return walk.step(random, [&](const FlowStep&) { counts.update(walk); });
    }
};

} // namespace

TEST(FlowWalk, StartsAtTheCentrePixel)
{
    FlowWalk walk(20);
    EXPECT_EQ(walk.radiusPx(), 40);
    EXPECT_FALSE(walk.running());
    EXPECT_EQ(walk.start(), (PixelPoint{192, 192}));  // 192.5 rounds to even
    EXPECT_TRUE(walk.running());
    EXPECT_FALSE(walk.finished());
}

TEST(FlowWalk, FirstStepMakesOneDrawAndEndsTwoFromTheCentre)
{
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        RandomSource oneDraw(seed);
        const long double u = oneDraw.nextReal();

        CountedWalk w(20);
        const FlowStep s = w.step(random);
        EXPECT_EQ(random.seed(), oneDraw.seed()) << seed;  // exactly one draw per step
        EXPECT_NEAR(static_cast<double>(w.walk.distance()), 2.0, 1e-15);
        // The direction starts at 0, so after the first step it is that step's draw times 2π.
        EXPECT_EQ(w.walk.direction(), u * twoPi);
        EXPECT_EQ(s.pixel, (PixelPoint{static_cast<int>(roundEven(w.walk.photonX())),
                                       static_cast<int>(roundEven(w.walk.photonY()))}));
        EXPECT_FALSE(s.escaped);
        EXPECT_EQ(w.counts.interactions, 1);
        EXPECT_EQ(w.counts.percentOut, 5);
    }
}

TEST(FlowWalk, PercentOutIsTheDistanceOverTheRadiusRoundedToTheNearest)
{
    // One step of 2 pixels from the centre of a disc of 2 n pixels: 100 / n per cent,
    // which rounds up for 6 and 15 layers and down for 7.
    struct Case { int layers; int percent; };
    // Worked numbers: 100 / 6 = 16.67 rounds to 17, 100 / 15 = 6.67 rounds to 7, and 100 / 7 =
    // 14.29 rounds to 14.
    for (const Case c : {Case{20, 5}, Case{6, 17}, Case{15, 7}, Case{7, 14}}) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers");
        RandomSource random(1);
        CountedWalk w(c.layers);
        w.step(random);
        EXPECT_EQ(w.counts.percentOut, c.percent);
    }
}

TEST(FlowWalk, EveryStepIsTwoPixelsWithTheDirectionKeptInOneTurn)
{
    RandomSource random(0xCAFEBABEu);
    CountedWalk w(80);
    long double x = w.walk.photonX();
    long double y = w.walk.photonY();
    while (!w.walk.finished()) {
        w.step(random);
        EXPECT_GE(w.walk.direction(), 0.0L);
        // After each turn the direction is kept in 0..2π; a value of exactly 2π is not reduced.
        EXPECT_LE(w.walk.direction(), twoPi);
        EXPECT_NEAR(static_cast<double>(std::hypot(w.walk.photonX() - x, w.walk.photonY() - y)), 2.0, 1e-12);
        x = w.walk.photonX();
        y = w.walk.photonY();
    }
    EXPECT_GT(w.steps, 100);  // long enough for the direction to pass 2π many times
}

TEST(FlowWalk, EscapeEndsTheWalkAndIsCounted)
{
    for (const int layers : {5, 20, 80}) {
        for (const std::uint32_t seed : seeds) {
            SCOPED_TRACE(std::to_string(layers) + " layers, seed " + std::to_string(seed));
            RandomSource random(seed);
            CountedWalk w(layers);
            FlowStep last;
            bool runningAtReport = false;
            while (!w.walk.finished()) {
                // The walk never steps again once it has escaped, so before every step it is
                // inside the rim.
                ASSERT_LT(w.walk.distance(), w.walk.radiusPx());
                last = w.walk.step(random, [&](const FlowStep&) {
                    runningAtReport = w.walk.running();
                    w.counts.update(w.walk);
                });
                ++w.steps;
            }
            EXPECT_TRUE(last.escaped);
            EXPECT_TRUE(runningAtReport);  // the owner still sees the escaping step as running
            EXPECT_FALSE(w.walk.running());
            EXPECT_GE(w.walk.distance(), w.walk.radiusPx());
            EXPECT_EQ(w.counts.interactions, w.steps);
            EXPECT_GE(w.counts.percentOut, 100);
            // The escaping step starts inside the rim and is 2 pixels long, so it ends short of
            // radius + 2. As a share of 2 × layers pixels, that is at most 100 + 100 / layers per
            // cent.
            EXPECT_LE(w.counts.percentOut, 100 + 100 / layers) << layers << ' ' << seed;
        }
    }
}

TEST(FlowWalk, ReachingTheRadiusExactlyIsAnEscape)
{
    struct Case { const char* name; long double distance; int radiusPx; bool escaped; };
    const Case cases[] = {
        {"exactly at the rim", 10.0L, 10, true},
        {"just past the rim", 10.000001L, 10, true},
        {"just short of the rim", 9.999999999L, 10, false},
        {"at the centre", 0.0L, 10, false},
        {"exactly at the widest rim", 160.0L, 160, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reaching the rim means distance >= radius: equality is an escape.
        EXPECT_EQ(reachedRim(c.distance, c.radiusPx), c.escaped) << c.radiusPx;
    }
}

TEST(FlowWalk, StopAndConfigureEndCountingAndResetTheWalk)
{
    RandomSource random(7u);
    CountedWalk w(20);
    w.step(random);
    w.step(random);
    w.walk.stop();
    EXPECT_TRUE(w.walk.finished());

    w.counts.reset();
    w.walk.configure(5);
    w.counts.update(w.walk);  // a report outside a walk counts nothing
    EXPECT_EQ(w.counts.interactions, 0);
    EXPECT_EQ(w.counts.percentOut, 0);
    EXPECT_EQ(w.walk.radiusPx(), 10);
    EXPECT_EQ(w.walk.distance(), 0.0L);
    EXPECT_FALSE(w.walk.running());
    EXPECT_FALSE(w.walk.finished());

    EXPECT_EQ(w.walk.start(), (PixelPoint{192, 192}));
    // A reconfigured walk starts again with direction 0.
    EXPECT_EQ(w.walk.direction(), 0.0L);
}

TEST(FlowWalk, RefusesLayersOutsideTheRange)
{
    // Layers must lie in 5..80, giving radii 10..160. A refused configure keeps the previous 20.
    EXPECT_THROW(FlowWalk(4), std::out_of_range);
    EXPECT_THROW(FlowWalk(81), std::out_of_range);
    EXPECT_EQ(FlowWalk(5).radiusPx(), 10);
    EXPECT_EQ(FlowWalk(80).radiusPx(), 160);
    FlowWalk walk(20);
    EXPECT_THROW(walk.configure(0), std::out_of_range);
    EXPECT_EQ(walk.layers(), 20);
}

// The rule written out plainly, to check the batch run's draws and results.
FlowWalkResult referenceWalk(RandomSource& random, int layers)
{
    // The centre is 192.5, which start() rounds to pixel 192.
    const long double centre = 192.5L;
    long double x = centre, y = centre, direction = 0.0L, distance = 0.0L;
    int steps = 0;
    while (distance < 2 * layers) {
        direction += random.nextReal() * 6.283185307179586477L;
        if (direction > 6.283185307179586477L) direction -= 6.283185307179586477L;
        x += std::cos(direction) * 2.0L;
        y += std::sin(direction) * 2.0L;
        distance = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre));
        ++steps;
    }
    // nearbyintl rounds in the current rounding mode, by default to nearest with halves to even.
    // This matches the rounding the walk uses for its pixels.
    return {steps, static_cast<int>(std::nearbyintl(distance * 100.0L / (2 * layers))),
            static_cast<int>(std::nearbyintl(x)), static_cast<int>(std::nearbyintl(y))};
}

TEST(HeadlessFlow, WalksOneAfterAnotherOnOneGenerator)
{
    for (const int layers : {5, 20}) {
        SCOPED_TRACE(std::to_string(layers) + " layers");
        RandomSource random(0x2468ACEu);
        const std::vector<FlowWalkResult> results = runFlowWalks(random, layers, 3);
        RandomSource reference(0x2468ACEu);
        ASSERT_EQ(results.size(), 3u);
        // Each reference walk continues on the same reference generator, so the second walk starts
        // where the first one's draws ended, as in the batch.
        for (const FlowWalkResult& r : results) EXPECT_EQ(r, referenceWalk(reference, layers)) << layers;
        EXPECT_EQ(random.seed(), reference.seed());
    }
}
