#pragma once
// One subcommand of the batch tool: its options and the run that writes the result.
#include "batch/arguments.h"
#include "batch/json_writer.h"
#include "support/random_source.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace batch {

struct Subcommand {
    std::string name;
    std::string summary;
    std::vector<OptionSpec> options;  // --seed is added for every subcommand
    // Checks the options (throwing UsageError) and writes the result's members
    // after "seed" into the open object.
    std::function<void(const Arguments&, support::RandomSource&, JsonWriter&)> run;
    // Instead of `run`, for a subcommand that may print something other than
    // one JSON object: checks the options and returns the whole output.
    std::function<std::string(const Arguments&, std::uint32_t seed)> write = {};
    // What it prints on standard output, for its help.
    std::string output = "one JSON object";
};

// Every subcommand, in the order help lists them.
const std::vector<Subcommand>& subcommands();

// Runs the tool on the words after the program name; returns the exit status.
int runTool(const std::vector<std::string>& words, std::string& out, std::string& err);

// Writes what the run printed and closes `outStream`. Returns the run's status,
// or 1 when the output could not be written whole (a write, the flush or the
// close failed: a full disk, /dev/full); then one line on `errStream` says so.
int writeOutput(const std::string& out, const std::string& err, int status, std::FILE* outStream, std::FILE* errStream);

} // namespace batch
