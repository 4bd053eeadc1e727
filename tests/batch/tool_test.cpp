/*
 * Runs the batch tool in-process through run() and checks exactly what it prints and the status it
 * returns. Draws of the random subcommand are compared with support::RandomSource seeded the same
 * way, and the seed is always printed, even when the clock chose it. Bad words give status 2,
 * empty standard output and a one-line message naming the option or value; --help and --version
 * give status 0. Echoed words must show control characters as escapes, so that a message cannot
 * move the cursor or clear the terminal.
 */
#include "batch/subcommand.h"
#include "support/random_source.h"
#include "tool_run.h"

#include <gtest/gtest.h>

TEST(BatchTool, RandomDrawsFollowTheGenerator)
{
    // Three draws below 10 must be the first three nextInt(10) results of a generator seeded with
    // 0, in the same order, printed as JSON after the seed.
    const ToolRun ints = run({"random", "--count", "3", "--bound", "10", "--seed", "0"});
    ASSERT_EQ(ints.status, 0) << ints.err;
    support::RandomSource r(0);
    const int a = r.nextInt(10), b = r.nextInt(10), c = r.nextInt(10);
    EXPECT_EQ(ints.out, "{\"seed\": 0, \"draws\": [" + std::to_string(a) + ", " + std::to_string(b) + ", " +
                            std::to_string(c) + "]}\n");
    EXPECT_TRUE(ints.err.empty());

    // Without --bound the draws are reals; 17 significant digits are enough for a double to be
    // read back unchanged.
    const ToolRun reals = run({"random", "--count", "1", "--seed", "0"});
    ASSERT_EQ(reals.status, 0);
    // Seed 0 steps to 1: (1 + 2^31) / 2^32, with 17 significant digits.
    EXPECT_EQ(reals.out, "{\"seed\": 0, \"draws\": [0.50000000023283064]}\n");
}

TEST(BatchTool, TheSeedIsReportedEvenWhenChosenByTheClock)
{
    // With no --seed the clock picks it, so only the start of the output can be checked.
    const ToolRun r = run({"random", "--count", "1"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("{\"seed\": ", 0), 0u);
    // 4294967295 is the largest 32-bit value: it is accepted and printed in full, while 4294967296
    // is refused below.
    const ToolRun top = run({"random", "--count", "1", "--seed", "4294967295"});
    EXPECT_EQ(top.out.rfind("{\"seed\": 4294967295, ", 0), 0u);
}

TEST(BatchTool, BadInputNamesTheOptionAndPrintsNothing)
{
    struct Case { const char* name; std::vector<std::string> words; const char* mention; };
    // The accepted ranges: --count from 1 to 1000000 as a plain decimal, --bound from 1 to 65535,
    // --seed within 32 bits; each option at most once.
    const Case cases[] = {
        {"unknown subcommand", {"dance"}, "dance"},
        {"--count left out", {"random"}, "--count"},
        {"count of zero", {"random", "--count", "0"}, "--count"},
        {"count over a million", {"random", "--count", "1000001"}, "--count"},
        {"count with a trailing letter", {"random", "--count", "5x"}, "--count"},
        {"negative count", {"random", "--count", "-3"}, "--count"},
        {"bound over 65535", {"random", "--count", "3", "--bound", "65536"}, "--bound"},
        {"bound of zero", {"random", "--count", "3", "--bound", "0"}, "--bound"},
        {"seed wider than 32 bits", {"random", "--count", "3", "--seed", "4294967296"}, "--seed"},
        {"unknown option", {"random", "--count", "3", "--colour", "red"}, "--colour"},
        {"--count without its value", {"random", "--count"}, "--count"},
        {"--count given twice", {"random", "--count", "2", "--count", "3"}, "--count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_TRUE(r.out.empty()) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        // The first newline is the last character: one line only.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(BatchTool, HelpForTheToolAndEachSubcommand)
{
    const ToolRun tool = run({"--help"});
    EXPECT_EQ(tool.status, 0);
    EXPECT_NE(tool.out.find("random"), std::string::npos);
    const ToolRun sub = run({"random", "--help"});
    EXPECT_EQ(sub.status, 0);
    EXPECT_NE(sub.out.find("--bound"), std::string::npos);
}

TEST(BatchTool, VersionNamesTheLicence)
{
    for (const char* word : {"--version", "-v"}) {
        SCOPED_TRACE(word);
        const ToolRun r = run({word});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind("helioflux-sim 0.", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("GPL-3.0-or-later"), std::string::npos) << r.out;
    }
    EXPECT_EQ(run({"random", "--version"}).status, 2);  // an option of the tool, not of a subcommand
}

TEST(BatchTool, AMissingValueIsNamedAsSuch)
{
    struct Case { const char* name; std::vector<std::string> words; const char* message; };
    // An option where a value is expected counts as a missing value, whether it is --help or any
    // other option.
    const Case cases[] = {
        {"--gas followed by another option", {"experiment", "--gas", "--energy", "2.4", "--photons", "5"},
         "missing value for --gas"},
        {"--count last of all", {"random", "--count"}, "missing value for --count"},
        {"--count followed by another option", {"random", "--count", "--bound", "5"}, "missing value for --count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // 2.4 belongs to --energy; it must not show up in the message, so the parser names the
        // missing value instead of taking the next word for it.
        EXPECT_EQ(r.err.find("2.4"), std::string::npos) << r.err;
    }
}

TEST(BatchTool, HelpOnlyWhereItStandsAsAnOption)
{
    // --help right after --count is read as the missing value, not as a request for help.
    const ToolRun asValue = run({"random", "--count", "--help"});
    EXPECT_EQ(asValue.status, 2);
    EXPECT_TRUE(asValue.out.empty());
    EXPECT_NE(asValue.err.find("missing value for --count"), std::string::npos) << asValue.err;

    // After a complete option, --help prints the subcommand's usage and succeeds even though the
    // run itself would not proceed.
    const ToolRun asOption = run({"random", "--count", "3", "--help"});
    EXPECT_EQ(asOption.status, 0);
    EXPECT_NE(asOption.out.find("usage: helioflux-sim random"), std::string::npos);
    const ToolRun alone = run({"experiment", "--help"});
    EXPECT_EQ(alone.status, 0);
    EXPECT_NE(alone.out.find("--gas"), std::string::npos);
}

TEST(BatchTool, EchoedValuesShowControlCharactersEscaped)
{
    struct Case { const char* name; std::vector<std::string> words; const char* shown; };
    const Case cases[] = {
        {"line feed and escape in a subcommand", {"dance\n\x1b[2J"}, "dance\\n\\e[2J"},
        {"carriage return and bell in a value", {"random", "--count", "3\r\x07"}, "3\\r\\x07"},
        {"tab in an option name", {"random", "--col\tour", "1"}, "--col\\tour"},
        {"delete in a stray word", {"random", "stray\x7f"}, "stray\\x7F"},
        {"one-character CSI in UTF-8", {"random", "--count", "\xc2\x9b" "31m"}, "\\u009B31m"},
        {"CSI byte alone, no UTF-8", {"random", "--count", "\x9b" "31m"}, "\\x9B31m"},
        {"UTF-8 letters stay", {"experiment", "--gas", "N\xc3\xa4", "--energy", "2.1", "--photons", "5"}, "N\xc3\xa4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.words);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        // Every byte except the last is checked, because the last is the line's own newline.
        for (std::size_t i = 0; i + 1 < r.err.size(); ++i) {
            const auto byte = static_cast<unsigned char>(r.err[i]);
            EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "control byte " << int(byte) << " in " << r.err;
        }
        // The two-byte UTF-8 form of CSI must never reach the terminal unescaped.
        EXPECT_EQ(r.err.find("\xc2\x9b"), std::string::npos);
        EXPECT_EQ(r.err.back(), '\n');
    }
}
