/*
 * Checks the emission and experiment subcommands against the models they run. Each test replays
 * the model on a RandomSource seeded as the command was, renders the expected JSON with
 * photonsText and compares it with the tool's whole output. Unknown kinds or gases, badly written
 * or out-of-range energies, photon counts outside 1..100000 and missing options must give status
 * 2, no output and an error naming the option.
 */
#include "batch/subcommand.h"
#include "sims/emission/model/emission_run.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Renders the photons array and also closes the whole JSON object with a newline, so callers
// append it last. Its fields follow the order the tool must print: steps, interactions, detected,
// x, y.
std::string photonsText(const sims::EmissionRunResult& run)
{
    std::string text = "\"photons\": [";
    for (std::size_t i = 0; i < run.photons.size(); ++i) {
        const auto& p = run.photons[i];
        text += (i ? ", " : "") + std::string("{\"steps\": ") + std::to_string(p.steps) +
                ", \"interactions\": " + std::to_string(p.interactions) +
                ", \"detected\": " + (p.detected ? "true" : "false") + ", \"x\": " + std::to_string(p.x) +
                ", \"y\": " + std::to_string(p.y) + "}";
    }
    return text + "]}\n";
}

} // namespace

TEST(EmissionCommand, EachKindRunsTheWindowsModelFromTheSeed)
{
    struct Case { const char* kind; sims::PhotonType type; const char* probability; };
    const Case cases[] = {{"line", sims::PhotonType::Line, "0.65"},
                          {"continuum", sims::PhotonType::Continuum, "0.05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const ToolRun r = run({"emission", "--kind", c.kind, "--photons", "40", "--seed", "2024"});
        ASSERT_EQ(r.status, 0) << r.err;
        support::RandomSource random(2024);
        // The same seed and photon count as the tool run, so the detected counts and every
        // photon's fields are taken from this replay.
        const sims::EmissionRunResult expected = sims::runEmission(random, c.type, 40);
        EXPECT_EQ(r.out, "{\"seed\": 2024, \"kind\": \"" + std::string(c.kind) + "\", \"probability\": " +
                             c.probability + ", \"sent\": 40, \"detected\": " + std::to_string(expected.detected) +
                             ", \"notDetected\": " + std::to_string(expected.notDetected) + ", " +
                             photonsText(expected));
    }
}

TEST(ExperimentCommand, GasAndEnergyAsTheWindowSetsThem)
{
    const ToolRun r = run({"experiment", "--gas", "Mg", "--energy", "2.4", "--photons", "5", "--seed", "9"});
    ASSERT_EQ(r.status, 0) << r.err;
    support::RandomSource random(9);
    // The energy is given as 24 / 10.0L rather than as a literal. The tool's output for "2.4" must
    // match this run exactly.
    const auto expected = sims::runExperiment(random, 2, 24 / 10.0L, 5);  // magnesium's line
    EXPECT_EQ(r.out, "{\"seed\": 9, \"gas\": \"Mg\", \"energy\": 2.4, \"wavelength\": 517.5, "
                     "\"probability\": 1.3, \"sent\": 5, \"detected\": " + std::to_string(expected.emission.detected) +
                         ", \"notDetected\": " + std::to_string(expected.emission.notDetected) + ", " +
                         photonsText(expected.emission));
    // Every photon of this experiment run must have interacted at least once.
    for (const auto& p : expected.emission.photons) EXPECT_GE(p.interactions, 1);

    // Every way of writing a step gives the same energy; nothing between steps or outside 1.5 .. 3.2.
    for (const char* text : {"2", "2.0", "2.00", "02.0"}) {
        SCOPED_TRACE(std::string("--energy \"") + text + "\"");
        const ToolRun same = run({"experiment", "--gas", "H", "--energy", text, "--photons", "1", "--seed", "1"});
        EXPECT_NE(same.out.find("\"energy\": 2.0, \"wavelength\": 621.0, \"probability\": 0.1"),
                  std::string::npos)
            << text << ": " << same.out << same.err;
    }
    // Each of these is refused: values outside the range, values off the 0.1 step, a missing digit
    // before or after the point, a sign, a comma, a trailing blank, an exponent, empty text, and a
    // value ten times too large.
    for (const char* text : {"1.4", "3.3", "2.05", "2.", ".5", "-2.0", "2,0", "2.0 ", "1e0", "", "20"}) {
        SCOPED_TRACE(std::string("--energy \"") + text + "\"");
        const ToolRun bad = run({"experiment", "--gas", "H", "--energy", text, "--photons", "1"});
        EXPECT_EQ(bad.status, 2) << text;
        EXPECT_TRUE(bad.out.empty()) << text;
        EXPECT_NE(bad.err.find("--energy"), std::string::npos) << text;
    }
}

TEST(EmissionCommands, BadOptionsAreRefused)
{
    struct Case { const char* name; std::vector<std::string> words; const char* mention; };
    // Gas symbols are matched case by case, so "h" is refused, and "He" is refused as absent from
    // the table.
    const Case cases[] = {
        {"unknown kind", {"emission", "--kind", "laser", "--photons", "3"}, "--kind"},
        {"no photons", {"emission", "--kind", "line", "--photons", "0"}, "--photons"},
        {"photons over 100000", {"emission", "--kind", "line", "--photons", "100001"}, "--photons"},
        {"--kind left out", {"emission", "--photons", "3"}, "--kind"},
        {"gas not in the table", {"experiment", "--gas", "He", "--energy", "2.0", "--photons", "3"}, "--gas"},
        {"gas symbol in lower case", {"experiment", "--gas", "h", "--energy", "2.0", "--photons", "3"}, "--gas"},
        {"--energy left out", {"experiment", "--gas", "H", "--photons", "3"}, "--energy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
    }
    // The bound itself is accepted: 100000 photons runs, while the 100001 case above is refused.
    EXPECT_EQ(run({"emission", "--kind", "line", "--photons", "100000", "--seed", "3"}).status, 0);
}
