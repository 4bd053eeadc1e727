/*
 * Checks the flow subcommand. Its JSON must equal what expectedOutput builds by running
 * runFlowWalks, walk after walk, on a RandomSource with the same seed. Missing, non-numeric or
 * out-of-range layer and walk counts must exit with status 2, print nothing and give a single
 * error line naming the option.
 */
#include "batch/subcommand.h"
#include "sims/flow/model/headless_flow.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace {

// The tool's output for walks as the windows make them.
std::string expectedOutput(std::uint32_t seed, int layers, int walks)
{
    support::RandomSource random(seed);
    std::string text = "{\"seed\": " + std::to_string(seed) + ", \"layers\": " + std::to_string(layers) + ", \"walks\": [";
    bool first = true;
    // All walks draw from one generator in sequence, so each walk continues from where the
    // previous walk left the seed.
    for (const auto& w : sims::runFlowWalks(random, layers, walks)) {
        text += (first ? "" : ", ") + std::string("{\"interactions\": ") + std::to_string(w.interactions) +
                ", \"percentOut\": " + std::to_string(w.percentOut) + ", \"x\": " + std::to_string(w.x) +
                ", \"y\": " + std::to_string(w.y) + "}";
        first = false;
    }
    return text + "]}\n";
}

} // namespace

TEST(FlowCommand, WalksOneAfterAnotherOnTheSeededGenerator)
{
    const ToolRun three = run({"flow", "--layers", "12", "--walks", "3", "--seed", "99"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(three.out, expectedOutput(99, 12, 3));
    EXPECT_TRUE(three.err.empty());

    // Uses the largest 32-bit seed and the upper layer bound of 80. --walks is left out, so the
    // default of one walk is checked.
    const ToolRun one = run({"flow", "--layers", "80", "--seed", "4294967295"});  // one walk by default
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, expectedOutput(4294967295u, 80, 1));
}

TEST(FlowCommand, RefusesLayersAndWalksOutsideTheirRanges)
{
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* mention;
    };
    // The ranges are 5 to 80 layers and 1 to 10000 walks. For text that is not a number, only the
    // option's name is required in the error.
    const Case cases[] = {
        {"--layers left out", {"flow"}, "--layers"},
        {"too few layers", {"flow", "--layers", "4"}, "--layers accepts an integer from 5 to 80"},
        {"too many layers", {"flow", "--layers", "81"}, "--layers accepts an integer from 5 to 80"},
        {"layers in words", {"flow", "--layers", "twenty"}, "--layers"},
        {"no walks", {"flow", "--layers", "20", "--walks", "0"}, "--walks accepts an integer from 1 to 10000"},
        {"too many walks", {"flow", "--layers", "20", "--walks", "10001"},
         "--walks accepts an integer from 1 to 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        // The first newline being the last character means the error is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}
