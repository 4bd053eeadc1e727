#include "sims/diffusion/diffusion_results.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace sims;
using namespace results;

namespace {

int sum(const DiffusionTally::EscapeCounts& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

} // namespace

// 5 layers: intervals of 2 ticks.
TEST(DiffusionResults, IntervalsAddUpToTheEscapesAtAnyMoment)
{
    DiffusionTally tally(5, 10);
    EXPECT_EQ(sum(intervalEscapes(tally)), 0);

    tally.record(1, 1, false);  // interval 0 still open
    EXPECT_EQ(intervalEscapes(tally)[0], 1);
    tally.record(2, 3, false);  // interval 0 closed with 3
    tally.record(3, 4, false);  // one more in interval 1
    auto counts = intervalEscapes(tally);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(sum(counts), 4);
    EXPECT_EQ(tally.escapeCounts()[1], 0);  // the tally itself is untouched

    tally.record(5, 10, true);  // the last photons close interval 1, then the closing zero
    tally.closePulse();
    counts = intervalEscapes(tally);
    EXPECT_EQ(counts[1], 7);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(sum(counts), 10);

    // Past the last interval every escape stays in it.
    DiffusionTally late(5, 10);
    late.record(130, 2, false);
    late.record(200, 7, false);
    EXPECT_EQ(intervalEscapes(late)[DiffusionTally::lastInterval], 5);
    EXPECT_EQ(sum(intervalEscapes(late)), 7);
}

TEST(DiffusionResults, TheSectionGivesTheIntervalLengthAndEveryInterval)
{
    DiffusionTally tally(20, 100);
    tally.record(40, 3, false);
    const ResultsSection section = intervalSection(tally);
    ASSERT_EQ(section.rows.size(), 2u + DiffusionTally::intervalCount);
    EXPECT_EQ(section.rows[0], (ResultRow{"Ticks per Interval", "33"}));
    EXPECT_EQ(section.rows[1], (ResultRow{"Interval", "From Tick", "Escaped"}));
    EXPECT_EQ(section.rows[2], (ResultRow{"0", "0", "3"}));
    EXPECT_EQ(section.rows[3], (ResultRow{"1", "33", "0"}));
    EXPECT_EQ(section.rows.back(), (ResultRow{"60", "1980", "0"}));
}
