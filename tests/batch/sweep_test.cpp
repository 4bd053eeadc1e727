/*
 * Checks the escape sweep against pulses replayed one at a time with the same seeds. runSweep runs
 * a given number of pulses per layer count and aggregates each row, and sweepPulseSeed gives each
 * pulse its seed from the plan's seed, the layer count and the pulse number; the first test
 * recomputes every statistic of a row from escapeTicks and compares. The remaining tests drive the
 * tool's sweep subcommand: output that does not depend on the job count, the CSV layout, a fitted
 * exponent near 2, and refusal of bad options with status 2 and a one-line message.
 */
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/escape_sweep.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace support;
using namespace sims;

namespace {

// The escape tick of every photon of one pulse, read from the photons' own moves.
std::vector<int> escapeTicks(int layers, int photons, std::uint32_t seed)
{
    // Replays one pulse: tick runs until the pulse is finished, the first callback records the
    // pulse's tick count for each move that crosses the rim, and the second callback ignores the
    // per-tick summary.
    RandomSource random(seed);
    DiffusionPulse pulse(layers, photons);
    pulse.start();
    std::vector<int> ticks;
    while (!pulse.finished())
        pulse.tick(
            random, [&](const PhotonMove& m) { if (m.crossedRim) ticks.push_back(pulse.tickCount()); },
            [](const DiffusionTick&) {});
    return ticks;
}

} // namespace

TEST(Sweep, ReportsTheEscapesOfItsPulses)
{
    // Two layer counts, 3 pulses of 15 photons each, seed 4242; each row therefore covers 45
    // escapes.
    const SweepPlan plan{{7, 12}, 3, 15, 4242};
    const SweepResult result = runSweep(plan, 2);
    ASSERT_EQ(result.rows.size(), 2u);
    for (const LayerEscapes& row : result.rows) {
        SCOPED_TRACE(std::to_string(row.layers) + " layers");
        std::vector<int> all;
        double first = 0, last = 0;
        for (int pulse = 0; pulse < plan.pulses; ++pulse) {
            const std::vector<int> ticks = escapeTicks(row.layers, plan.photons, sweepPulseSeed(plan.seed, row.layers, pulse));
            // Each pulse's earliest and latest escape is divided by the pulse count, 3, so that
            // after the loop first and last are means over the pulses.
            first += *std::min_element(ticks.begin(), ticks.end()) / 3.0;
            last += *std::max_element(ticks.begin(), ticks.end()) / 3.0;
            all.insert(all.end(), ticks.begin(), ticks.end());
        }
        std::sort(all.begin(), all.end());
        ASSERT_EQ(row.photons, 45);
        const double mean = std::accumulate(all.begin(), all.end(), 0.0) / 45;
        EXPECT_DOUBLE_EQ(row.meanTick, mean);
        // With 45 sorted escapes the median is the 23rd value, index 22.
        EXPECT_EQ(row.medianTick, all[22]);
        EXPECT_DOUBLE_EQ(row.meanFirstTick, first);
        EXPECT_DOUBLE_EQ(row.meanLastTick, last);
        // For 12 layers, for example, the mean is divided by 144.
        EXPECT_DOUBLE_EQ(row.meanOverSquare, mean / (row.layers * row.layers));
        double squares = 0;
        for (const int t : all) squares += (t - mean) * (t - mean);
        // Standard error of the mean: the sample variance with n − 1 = 44, divided by n = 45,
        // under a square root.
        EXPECT_NEAR(row.standardError, std::sqrt(squares / 44 / 45), 1e-9);
    }
}

TEST(Sweep, PulseSeedsDependOnSeedLayersAndPulseOnly)
{
    // The same three inputs give the same seed, and changing any one of them alone gives a
    // different seed.
    EXPECT_EQ(sweepPulseSeed(1, 20, 3), sweepPulseSeed(1, 20, 3));
    EXPECT_NE(sweepPulseSeed(1, 20, 3), sweepPulseSeed(2, 20, 3));
    EXPECT_NE(sweepPulseSeed(1, 20, 3), sweepPulseSeed(1, 21, 3));
    EXPECT_NE(sweepPulseSeed(1, 20, 3), sweepPulseSeed(1, 20, 4));
}

TEST(Sweep, SameOutputWithOneAndTwoThreads)
{
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        // The word list ends with --jobs so that each run appends its own job count.
        const std::vector<std::string> words = {"sweep", "--layers", "5..20:5", "--pulses", "3", "--photons",
                                                "40", "--seed", "99", "--format", format, "--jobs"};
        std::vector<std::string> one = words, two = words;
        one.push_back("1");
        two.push_back("2");
        // Run a uses one job, run b two; the printed output must match byte for byte.
        const ToolRun a = run(one), b = run(two);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out) << format;
        EXPECT_TRUE(a.err.empty() && b.err.empty());  // no progress bar off a terminal
    }
    const ToolRun csv = run({"sweep", "--layers", "5,9", "--photons", "5", "--seed", "3", "--format", "csv"});
    // The first CSV line is the header, whatever the layer list.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "layers,meanEscapeTick,standardError,medianEscapeTick,meanFirstEscapeTick,meanLastEscapeTick,"
              "meanOverLayersSquared");
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 6);  // header, 2 rows, gap, fit header and row
}

TEST(Sweep, FitsTheRandomWalkLaw)
{
    // Six layer counts from 5 to 30, 2 pulses of 200 photons each, seed 11; the fitted exponent
    // must lie between 1.8 and 2.1, near the square law of a random walk.
    const SweepResult result = runSweep({{5, 10, 15, 20, 25, 30}, 2, 200, 11}, 2);
    ASSERT_TRUE(result.fit && result.fit->standardError);
    EXPECT_GE(result.fit->exponent, 1.8);
    EXPECT_LE(result.fit->exponent, 2.1);
    EXPECT_GT(*result.fit->standardError, 0.0);
    // At 30 layers the mean escape tick divided by 900 must be within 0.15 of 1.
    EXPECT_NEAR(result.rows.back().meanOverSquare, 1.0, 0.15);
    // Small discs need more than L² steps: the last step overshoots the rim.
    EXPECT_GT(result.rows.front().meanOverSquare, result.rows.back().meanOverSquare);
}

TEST(Sweep, RefusesBadInput)
{
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* mention;
    };
    // Each case appends its words after "sweep"; the first appends none, so --layers is missing.
    // Layer values are accepted from 5 to 80, as ranges with an optional positive step or as lists
    // without repeats.
    const Case cases[] = {
        {"--layers left out", {}, "--layers is required"},
        {"empty layers", {"--layers", ""}, "--layers accepts"},
        {"range without its end", {"--layers", "5.."}, "--layers accepts"},
        {"range running backwards", {"--layers", "20..10"}, "--layers accepts"},
        {"range starting below 5", {"--layers", "4..10"}, "--layers accepts"},
        {"range ending above 80", {"--layers", "5..81"}, "--layers accepts"},
        {"step of zero", {"--layers", "5..20:0"}, "--layers accepts"},
        {"step not a number", {"--layers", "5..20:x"}, "--layers accepts"},
        {"list item not a number", {"--layers", "5,x"}, "--layers accepts"},
        {"empty list item", {"--layers", "5,,9"}, "--layers accepts"},
        {"list item repeated", {"--layers", "5,9,5"}, "--layers accepts"},
        {"negative range start", {"--layers", "-5..9"}, "--layers accepts"},
        {"no pulses", {"--layers", "5..9", "--pulses", "0"}, "--pulses accepts"},
        {"too few photons", {"--layers", "5..9", "--photons", "4"}, "--photons accepts"},
        {"no jobs", {"--layers", "5..9", "--jobs", "0"}, "--jobs accepts"},
        {"unknown format", {"--layers", "5..9", "--format", "xml"}, "--format accepts json or csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> words = {"sweep"};
        words.insert(words.end(), c.extra.begin(), c.extra.end());
        const ToolRun r = run(words);
        // Each refusal gives status 2, nothing on standard output, and one line on standard error
        // that names the option.
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}
