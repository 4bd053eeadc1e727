/*
 * Checks the interaction subcommand across both views and both photon types. The tool's JSON must
 * match a runInteraction replay on an equally seeded RandomSource, and only the close-up view has
 * an atoms array. Unknown views or types and zero or missing photons must give status 2, no output
 * and an error naming the option.
 */
#include "batch/subcommand.h"
#include "sims/interaction/model/interaction_run.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(InteractionCommand, ViewAndTypeRunTheWindowsModelFromTheSeed)
{
    using sims::PhotonType;
    using sims::ViewScale;
    struct Case { const char* view; const char* type; ViewScale v; PhotonType t; const char* probability; };
    // Each pairing of view and type prints its own fixed probability, from 0.005 for large-scale
    // continuum up to 0.9 for close-up line.
    const Case cases[] = {
        {"large", "line", ViewScale::LargeScale, PhotonType::Line, "0.2"},
        {"large", "continuum", ViewScale::LargeScale, PhotonType::Continuum, "0.005"},
        {"closeup", "line", ViewScale::CloseUp, PhotonType::Line, "0.9"},
        {"closeup", "continuum", ViewScale::CloseUp, PhotonType::Continuum, "0.02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.type);
        const ToolRun r = run({"interaction", "--view", c.view, "--type", c.type, "--photons", "30", "--seed", "77"});
        ASSERT_EQ(r.status, 0) << r.err;
        support::RandomSource random(77);
        // Seed 77 and 30 photons, as passed to the tool, so the counts, atoms and photons must
        // agree field for field.
        const sims::InteractionRunResult e = sims::runInteraction(random, c.v, c.t, 30);
        std::string expected = "{\"seed\": 77, \"view\": \"" + std::string(c.view) + "\", \"type\": \"" + c.type +
                               "\", \"probability\": " + c.probability + ", \"sent\": 30, \"scattered\": " +
                               std::to_string(e.scattered) + ", \"lastInteractions\": " +
                               std::to_string(e.lastInteractions) + ", \"maxInteractions\": " +
                               std::to_string(e.maxInteractions) + ", ";
        // Only the close-up view writes atom positions, as [x, y] pairs placed between the summary
        // counts and the photons.
        if (c.v == ViewScale::CloseUp) {
            expected += "\"atoms\": [";
            for (std::size_t i = 0; i < e.atoms.size(); ++i)
                expected += (i ? ", [" : "[") + std::to_string(e.atoms[i].x) + ", " + std::to_string(e.atoms[i].y) + "]";
            expected += "], ";
        }
        expected += "\"photons\": [";
        for (std::size_t i = 0; i < e.photons.size(); ++i) {
            const auto& p = e.photons[i];
            expected += (i ? ", " : "") + std::string("{\"steps\": ") + std::to_string(p.steps) +
                        ", \"interactions\": " + std::to_string(p.interactions) + ", \"x\": " + std::to_string(p.x) +
                        ", \"y\": " + std::to_string(p.y) + "}";
        }
        // The photons array closes the output object, followed by exactly one newline.
        EXPECT_EQ(r.out, expected + "]}\n");
    }
}

TEST(InteractionCommand, BadOptionsAreRefused)
{
    struct Case { const char* name; std::vector<std::string> words; const char* mention; };
    // View names must match exactly, so "close-up" with a hyphen is refused. Zero or absent
    // photons are errors as well.
    const Case cases[] = {
        {"unknown view", {"interaction", "--view", "close-up", "--type", "line", "--photons", "3"}, "--view"},
        {"unknown type", {"interaction", "--view", "large", "--type", "laser", "--photons", "3"}, "--type"},
        {"no photons", {"interaction", "--view", "large", "--type", "line", "--photons", "0"}, "--photons"},
        {"--photons left out", {"interaction", "--view", "large", "--type", "line"}, "--photons"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
    }
}
