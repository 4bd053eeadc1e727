/*
 * Tests DiffusionPulse, a set of photons that step outward from a start pixel using draws from a
 * RandomSource, and runDiffusionPulse, which drives one pulse to its end and tallies the escapes.
 * The tests check the starting geometry, that every photon still inside takes one draw per tick in
 * index order, and that escape totals reach the tick callback one tick after the crossings. They
 * also check that configure returns the pulse to idle, and that a refused or oversized array
 * request leaves no arrays and no pulse. A FailingHeap passed in as a PhotonArrayAllocator records
 * every request and counts live arrays, so leaks and release order can be seen.
 */
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "sims/flow/model/flow_walk.h"
#include "support/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

using namespace support;
using namespace sims;

namespace {

// The seeds run from zero up to the largest 32-bit value, so each loop repeats its checks over
// five different draw sequences.
const std::uint32_t seeds[] = {0u, 3u, 0x12345678u, 0xCAFEBABEu, 0xFFFFFFFFu};

// An allocator that refuses the n-th request, records every request and
// counts the arrays it gave that have not come back.
struct FailingHeap {
    // The request is counted before this is compared, so 1 refuses the very first request; 0 never
    // matches because the count is at least 1 by then.
    int failAt = 0;  // 0: never fail
    std::vector<std::size_t> requests;
    int held = 0;
    int most = 0;  // the most held at once

    PhotonArrayAllocator allocator()
    {
        return [this](std::size_t count) {
            requests.push_back(count);
            // A refused request returns an empty PhotonArray and does not change held.
            if (static_cast<int>(requests.size()) == failAt) return PhotonArray{};
            most = std::max(most, ++held);
            // The deleter decrements held, so held counts the arrays the pulse still owns; it
            // captures this, so the heap must outlive every array it hands out.
            return PhotonArray(new long double[count], [this](long double* array) {
                delete[] array;
                --held;
            });
        };
    }
};

} // namespace

TEST(DiffusionPulse, StartsWithOneDotAtTheCentre)
{
    DiffusionPulse pulse(20, 100);
    ASSERT_TRUE(pulse.arraysPresent());
    // A radius of 40 for 20 layers, and 20 for 10 layers further down, means two pixels per layer.
    EXPECT_EQ(pulse.radiusPx(), 40);
    EXPECT_EQ(pulse.start(), (PixelPoint{192, 192}));
    EXPECT_TRUE(pulse.running());
    EXPECT_EQ(pulse.tickCount(), 0);
    EXPECT_EQ(pulse.escapedCount(), 0);
}

TEST(DiffusionPulse, EachPhotonInsideDrawsOnceInIndexOrder)
{
    RandomSource random(0x12345678u);
    RandomSource reference(0x12345678u);
    DiffusionPulse pulse(20, 7);
    pulse.start();
    std::vector<PhotonMove> moves;
    // The first callback receives each photon move and the second receives the tick summary.
    const DiffusionTick t = pulse.tick(random, [&](const PhotonMove& m) { moves.push_back(m); },
                                       [](const DiffusionTick&) {});
    EXPECT_EQ(t.tick, 1);
    EXPECT_EQ(t.moving, 7);
    EXPECT_EQ(t.escaped, 0);
    ASSERT_EQ(moves.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // Photon i takes the i-th draw as its first turn from heading 0.
        const long double direction = reference.nextReal() * twoPi;
        // Each expected pixel is a step of 2.0 from FlowWalk::centre along the drawn angle.
        const PixelPoint expected = toPixel(FlowWalk::centre + std::cos(direction) * 2.0L,
                                            FlowWalk::centre + std::sin(direction) * 2.0L);
        EXPECT_EQ(moves[i].index, i);
        EXPECT_EQ(moves[i].pixel, expected) << i;
        EXPECT_FALSE(moves[i].crossedRim);
    }
    // Equal seeds afterwards show the pulse made exactly as many draws as the reference, one per
    // photon.
    EXPECT_EQ(random.seed(), reference.seed());
}

TEST(DiffusionPulse, EscapesLagOneTickAndTheLastTickMovesNothing)
{
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        // Five layers give a small radius, so all 15 photons escape within the loop.
        DiffusionPulse pulse(5, 15);
        pulse.start();
        std::vector<bool> out(15, false);
        int crossedBefore = 0;  // crossings in earlier ticks
        int lastCrossingTick = 0;
        DiffusionTick t;
        do {
            int crossedNow = 0;
            t = pulse.tick(
                random,
                [&](const PhotonMove& m) {
                    // A photon that has crossed the rim must never be reported again.
                    EXPECT_FALSE(out[m.index]) << "escaped photon " << m.index << " moved again";
                    if (m.crossedRim) {
                        out[m.index] = true;
                        ++crossedNow;
                    }
                },
                [&](const DiffusionTick& reported) {
                    EXPECT_TRUE(pulse.running());
                    // The summary counts only crossings from earlier ticks: photons that cross in
                    // tick 3 first appear in escaped at tick 4.
                    EXPECT_EQ(reported.escaped, crossedBefore) << "tick " << reported.tick;
                });
            // Every photon is either still moving or counted as escaped.
            EXPECT_EQ(t.moving + t.escaped, 15);
            if (crossedNow > 0) lastCrossingTick = t.tick;
            crossedBefore += crossedNow;
            EXPECT_EQ(t.ended, t.escaped == 15);
        } while (!t.ended);

        EXPECT_EQ(t.moving, 0);
        // The pulse ends on the tick after the last crossing, when escaped reaches 15 and nothing
        // moves.
        EXPECT_EQ(t.tick, lastCrossingTick + 1) << seed;
        EXPECT_EQ(pulse.tickCount(), t.tick);
        EXPECT_EQ(pulse.escapedCount(), 15);
        EXPECT_TRUE(pulse.finished());
        EXPECT_FALSE(pulse.running());
    }
}

TEST(DiffusionPulse, ConfigureReturnsToIdleWithNewSizes)
{
    RandomSource random(9u);
    DiffusionPulse pulse(20, 100);
    pulse.start();
    // With only the RandomSource passed, the tick runs without any callbacks.
    pulse.tick(random);
    pulse.stop();
    EXPECT_TRUE(pulse.finished());

    EXPECT_TRUE(pulse.configure(10, 5));
    EXPECT_EQ(pulse.radiusPx(), 20);
    EXPECT_EQ(pulse.photonCount(), 5);
    EXPECT_EQ(pulse.tickCount(), 0);
    EXPECT_FALSE(pulse.running());
    EXPECT_FALSE(pulse.finished());
    // A layer count of 81 throws instead of returning false.
    EXPECT_THROW(pulse.configure(81, 5), std::out_of_range);
}

TEST(DiffusionPulse, RefusedArrayLeavesNoneAndNoPulse)
{
    // Refusing requests 1 to 4 in turn covers each of the four arrays a pulse asks for.
    for (int failAt = 1; failAt <= 4; ++failAt) {
        SCOPED_TRACE("refused request " + std::to_string(failAt));
        FailingHeap heap{failAt, {}, 0, 0};
        {
            DiffusionPulse pulse(20, 100, heap.allocator());
            EXPECT_FALSE(pulse.arraysPresent());
            EXPECT_EQ(heap.requests.size(), static_cast<std::size_t>(failAt));
            EXPECT_EQ(heap.held, 0);  // the arrays obtained before the refusal went back
            EXPECT_EQ(pulse.start(), std::nullopt);
            EXPECT_FALSE(pulse.running());

            // The parameters can be changed and the arrays tried again.
            heap.failAt = 0;
            EXPECT_TRUE(pulse.configure(20, 50));
            // The retry holds four arrays, one for each request.
            EXPECT_EQ(heap.held, 4);
            EXPECT_TRUE(pulse.start().has_value());
            EXPECT_TRUE(pulse.configure(20, 60));
            EXPECT_EQ(heap.held, 4);
            // Had configure asked for new arrays before releasing the old ones, most would have
            // reached 8.
            EXPECT_EQ(heap.most, 4);  // the old ones went back before new ones were asked for
        }
        EXPECT_EQ(heap.held, 0);
    }
}

TEST(DiffusionPulse, ArraysBeyondOneBlockAreNotRequested)
{
    struct Case { const char* name; int photons; bool present; std::size_t requests; };
    // The case names count ten bytes per photon, so 6552 photons fit one block and 6553 do not;
    // zero and negative counts request nothing.
    const Case cases[] = {
        {"four blocks of 10000 bytes", 1000, true, 4},
        {"65520 bytes: the largest that fits", 6552, true, 4},
        {"65530 bytes: one photon too many", 6553, false, 0},
        {"no photons", 0, false, 0},
        {"negative count", -1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingHeap heap;
        DiffusionPulse pulse(20, c.photons, heap.allocator());
        EXPECT_EQ(pulse.arraysPresent(), c.present) << c.photons;
        EXPECT_EQ(heap.requests.size(), c.requests) << c.photons;
        // Every request asks for exactly one element per photon.
        for (const std::size_t r : heap.requests) EXPECT_EQ(r, static_cast<std::size_t>(c.photons));
    }
}

TEST(HeadlessDiffusion, RunsThePulseToItsEndWithEveryEscapeCounted)
{
    for (const int layers : {5, 8}) {
        for (const std::uint32_t seed : seeds) {
            SCOPED_TRACE(std::to_string(layers) + " layers, seed " + std::to_string(seed));
            RandomSource random(seed);
            const std::optional<DiffusionRun> run = runDiffusionPulse(random, layers, 20);
            ASSERT_TRUE(run.has_value());

            // The same draws as a bare pulse run to its end.
            RandomSource reference(seed);
            DiffusionPulse pulse(layers, 20);
            pulse.start();
            while (!pulse.finished()) pulse.tick(reference);
            // runDiffusionPulse must consume the same draws as ticking a bare pulse until it
            // finishes.
            EXPECT_EQ(random.seed(), reference.seed());

            EXPECT_EQ(run->ticks, pulse.tickCount());
            EXPECT_EQ(run->escaped, 20);
            EXPECT_EQ(std::accumulate(run->escapeCounts.begin(), run->escapeCounts.end(), 0), 20)
                << layers << ' ' << seed;
            // The interval lengths follow n² / 12 rounded: 25 / 12 = 2.08 gives 2 and 64 / 12 =
            // 5.33 gives 5.
            EXPECT_EQ(run->ticksPerInterval, layers == 5 ? 2 : 5);
            EXPECT_EQ(run->photonsPerScale, 5);
            // 20 pixels per photon is 100 divided by the 5 photons per scale.
            EXPECT_EQ(run->pixelsPerPhoton, 20);
        }
    }
}

TEST(HeadlessDiffusion, ReportsArraysThatCannotBeObtained)
{
    RandomSource random(1u);
    EXPECT_EQ(runDiffusionPulse(random, 20, 6553), std::nullopt);
    // The seed is unchanged, so a pulse without arrays makes no draws.
    EXPECT_EQ(random.seed(), 1u);
}
