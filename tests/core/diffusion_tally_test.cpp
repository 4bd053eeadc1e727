/*
 * Tests DiffusionTally, which groups the escapes of a pulse into intervals of
 * ticksPerIntervalFor(layers) ticks. Each record call takes the tick number, the running escape
 * total and whether this is the final tick. It returns an IntervalCount only when an interval is
 * closed, and closePulse may append a trailing zero interval. The tests check the scale formulas,
 * when intervals are emitted, the cap at lastInterval and what reset keeps.
 */
#include "sims/diffusion/model/diffusion_tally.h"

#include <gtest/gtest.h>

#include <optional>

using namespace sims;

TEST(DiffusionTally, ScalesFollowLayersAndPhotons)
{
    // n² / 12 rounded to the nearest: 2.08, 33.3 and 533.3 round down; 0.75, 6.75,
    // 18.75 and 168.75 round up (n² / 12 is never a half).
    struct Case { int layers; int ticks; };
    // 45 layers, for example: 2025 / 12 = 168.75, which rounds to 169.
    for (const Case c : {Case{5, 2}, Case{20, 33}, Case{80, 533}, Case{3, 1}, Case{9, 7}, Case{15, 19}, Case{45, 169}}) {
        SCOPED_TRACE(std::to_string(c.layers) + " layers");
        EXPECT_EQ(ticksPerIntervalFor(c.layers), c.ticks) << c.layers;
    }

    struct Scale { int photons; int perScale; int pixels; };
    // Photons / 6 and 100 / that, rounded: up for 100 and 1000 photons, down for 200 (33.3, then 3.03).
    for (const Scale s : {Scale{5, 5, 20}, Scale{60, 10, 10}, Scale{100, 17, 6}, Scale{1000, 167, 1}, Scale{200, 33, 3}}) {
        SCOPED_TRACE(std::to_string(s.photons) + " photons");
        const DiffusionTally tally(20, s.photons);
        EXPECT_EQ(tally.photonsPerScale(), s.perScale) << s.photons;
        EXPECT_EQ(tally.pixelsPerPhoton(), s.pixels) << s.photons;
    }
}

// Ticks of 2 (5 layers); 10 photons.
class TwoTickIntervals : public ::testing::Test {
protected:
    DiffusionTally tally{5, 10};
};

TEST_F(TwoTickIntervals, StoresEachIntervalWhenTheNextBegins)
{
    // Each even tick closes the interval just finished, using the total passed on that tick: 1 at
    // tick 2, then 4 − 1 = 3 at tick 4.
    EXPECT_EQ(tally.record(1, 0, false), std::nullopt);
    EXPECT_EQ(tally.record(2, 1, false), (IntervalCount{0, 1}));
    EXPECT_EQ(tally.record(3, 3, false), std::nullopt);
    EXPECT_EQ(tally.currentInterval(), 1);
    EXPECT_EQ(tally.previousInterval(), 1);
    EXPECT_EQ(tally.record(4, 4, false), (IntervalCount{1, 3}));
    EXPECT_EQ(tally.interactions(), 4);
    EXPECT_EQ(tally.escaped(), 4);
    // Four escapes out of ten photons are 40 percent.
    EXPECT_FLOAT_EQ(tally.percentEscaped(), 40.0f);
}

TEST_F(TwoTickIntervals, FinalTickInANewIntervalEndsWithAZeroAfterTheLastCount)
{
    tally.record(1, 0, false);
    tally.record(2, 4, false);                                 // interval 0: 4
    tally.record(3, 7, false);
    // The final tick closes interval 1 with 10 − 4 = 6, and closePulse then adds a zero for
    // interval 2.
    EXPECT_EQ(tally.record(4, 10, true), (IntervalCount{1, 6}));
    EXPECT_EQ(tally.closePulse(), (IntervalCount{2, 0}));
    EXPECT_EQ(tally.currentInterval(), 3);
    const DiffusionTally::EscapeCounts expected{4, 6, 0};
    EXPECT_EQ(tally.escapeCounts(), expected);
}

TEST_F(TwoTickIntervals, FinalTickInTheSameIntervalKeepsItsCount)
{
    tally.record(1, 0, false);
    tally.record(2, 4, false);                                 // interval 0: 4
    EXPECT_EQ(tally.record(3, 10, true), (IntervalCount{1, 6}));  // interval 1, not yet complete
    EXPECT_EQ(tally.closePulse(), (IntervalCount{2, 0}));
    // The only difference from ending on an interval boundary is that currentInterval stops at 2
    // instead of 3.
    EXPECT_EQ(tally.currentInterval(), 2);
    const DiffusionTally::EscapeCounts expected{4, 6, 0};
    EXPECT_EQ(tally.escapeCounts(), expected);
}

TEST_F(TwoTickIntervals, LastIntervalTakesEveryLaterEscape)
{
    int tick = 0;
    // Two ticks per interval, each with no escapes, move the tally to lastInterval.
    for (; tick < 2 * DiffusionTally::lastInterval; ++tick) tally.record(tick + 1, 0, false);
    EXPECT_EQ(tally.currentInterval(), DiffusionTally::lastInterval);
    for (; tick < 200; ++tick) EXPECT_EQ(tally.record(tick + 1, tick / 40, false), std::nullopt);
    EXPECT_EQ(tally.currentInterval(), DiffusionTally::lastInterval);
    // Nothing was stored before the cap, so the final tick puts the whole total of 10 in interval
    // 60.
    EXPECT_EQ(tally.record(201, 10, true), (IntervalCount{60, 10}));
    // No trailing zero interval is added once the cap is reached.
    EXPECT_EQ(tally.closePulse(), std::nullopt);
    EXPECT_EQ(tally.currentInterval(), DiffusionTally::lastInterval);
}

TEST_F(TwoTickIntervals, ResetClearsCountsButKeepsThePreviousInterval)
{
    tally.record(1, 0, false);
    tally.record(2, 2, false);
    tally.record(3, 3, false);
    tally.reset();
    EXPECT_EQ(tally.currentInterval(), 0);
    EXPECT_EQ(tally.previousInterval(), 1);
    EXPECT_EQ(tally.interactions(), 0);
    EXPECT_EQ(tally.escaped(), 0);
    EXPECT_EQ(tally.escapeCounts(), DiffusionTally::EscapeCounts{});
    // After reset, the tally starts again from tick 1 with interval 0.
    EXPECT_EQ(tally.record(1, 1, false), std::nullopt);  // counting starts afresh
    EXPECT_EQ(tally.record(2, 1, false), (IntervalCount{0, 1}));
}

TEST(DiffusionTally, PercentageOfThePulse)
{
    DiffusionTally tally(20, 15);
    tally.record(1, 5, false);
    // Five of 15 photons is one third, or 33.3 percent.
    EXPECT_FLOAT_EQ(tally.percentEscaped(), 100.0f / 3.0f);
}
