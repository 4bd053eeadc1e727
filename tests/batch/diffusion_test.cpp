/*
 * Checks the diffusion subcommand. A seeded run must print exactly the JSON built from
 * runDiffusionPulse on an equally seeded RandomSource. Missing or out-of-range layer and photon
 * counts must exit with status 2, print nothing and give a one-line error.
 */
#include "batch/subcommand.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(DiffusionCommand, OnePulseToItsEndOnTheSeededGenerator)
{
    support::RandomSource random(31337);
    // The reference pulse uses the same seed, layers and photons as the tool run, and supplies the
    // expected tick count and escape counts.
    const auto pulse = sims::runDiffusionPulse(random, 10, 60);
    ASSERT_TRUE(pulse);
    // All 60 photons must escape, so the per-interval counts sum to the photon total.
    ASSERT_EQ(std::accumulate(pulse->escapeCounts.begin(), pulse->escapeCounts.end(), 0), 60);
    std::string counts;
    for (const int c : pulse->escapeCounts) counts += (counts.empty() ? "" : ", ") + std::to_string(c);

    const ToolRun r = run({"diffusion", "--layers", "10", "--photons", "60", "--seed", "31337"});
    ASSERT_EQ(r.status, 0) << r.err;
    // ticksPerInterval, photonsPerScale and pixelsPerPhoton are written out literally here, so
    // changing any of those printed values breaks this expectation.
    EXPECT_EQ(r.out, "{\"seed\": 31337, \"layers\": 10, \"photons\": 60, \"ticksPerInterval\": 8, "
                     "\"photonsPerScale\": 10, \"pixelsPerPhoton\": 10, \"ticks\": " +
                         std::to_string(pulse->ticks) + ", \"escaped\": 60, \"escapeCounts\": [" + counts + "]}\n");
    EXPECT_TRUE(r.err.empty());
}

TEST(DiffusionCommand, RefusesLayersAndPhotonsOutsideTheirRanges)
{
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* mention;
    };
    const Case cases[] = {
        {"--photons left out", {"diffusion", "--layers", "20"}, "--photons"},
        {"--layers left out", {"diffusion", "--photons", "100"}, "--layers"},
        {"too few layers", {"diffusion", "--layers", "4", "--photons", "100"},
         "--layers accepts an integer from 5 to 80"},
        {"too few photons", {"diffusion", "--layers", "20", "--photons", "4"},
         "--photons accepts an integer from 5 to 1000"},
        {"too many photons", {"diffusion", "--layers", "20", "--photons", "1001"},
         "--photons accepts an integer from 5 to 1000"},
        {"photons written with an exponent", {"diffusion", "--layers", "20", "--photons", "1e3"}, "--photons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        // The first newline must be the last character, so the error is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}
