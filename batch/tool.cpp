/*
 * Turns the batch tool's command words into help, version text or one subcommand's run, filling
 * output and error text and returning an exit status: 0 for success, 2 for a usage problem.
 * runTool finds the subcommand named by the first word, adds the shared seed option to that
 * subcommand's options and parses the rest. The subcommand then either writes its whole output
 * itself or fills a JSON object that begins with the seed. writeOutput sends both texts to their
 * streams, closes the output stream, and turns an incomplete output write into status 1.
 */
#include "batch/subcommand.h"
#include "support/licence.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace batch {

namespace {

// The seed option every subcommand accepts; runTool appends it to the subcommand's own options,
// and false marks it optional.
const OptionSpec seedOption{"seed", "a decimal integer from 0 to 4294967295", false};

std::string helpText(const Subcommand& c)
{
    std::string text = "usage: helioflux-sim " + c.name;
    // A required option shows as " --name V" and an optional one in brackets, so an optional
    // "layers" option gives " [--layers V]".
    for (const OptionSpec& o : c.options) text += o.required ? " --" + o.name + " V" : " [--" + o.name + " V]";
    text += " [--seed N]\n" + c.summary + "\n";
    for (const OptionSpec& o : c.options) text += "  --" + o.name + ": " + o.accepts + "\n";
    text += "  --seed: " + seedOption.accepts + " (default: from the time of day)\n";
    text += "Output on standard output: " + c.output + ".\n";
    return text;
}

std::string toolHelp()
{
    std::string text = "usage: helioflux-sim SUBCOMMAND [options]   (helioflux-sim SUBCOMMAND --help)\n"
                       "       helioflux-sim --help | --version\n"
                       "Runs the exercise's models without windows and prints one JSON object, or a CSV table\n"
                       "where a subcommand's --format csv asks for one.\n";
    for (const Subcommand& c : subcommands()) text += "  " + c.name + ": " + c.summary + "\n";
    return text;
}

} // namespace

int runTool(const std::vector<std::string>& words, std::string& out, std::string& err)
{
    // With no words at all, the help counts as an error: it goes to err with status 2. An explicit
    // --help or -h sends it to out with status 0.
    if (words.empty() || words[0] == "--help" || words[0] == "-h") {
        (words.empty() ? err : out) = toolHelp();
        return words.empty() ? 2 : 0;
    }
    if (words[0] == "--version" || words[0] == "-v") {
        out = std::string("helioflux-sim ") + HELIOFLUX_VERSION + "\n" + support::licenceNotice;
        return 0;
    }
    const auto& all = subcommands();
    const auto command = std::find_if(all.begin(), all.end(), [&](const Subcommand& c) { return c.name == words[0]; });
    if (command == all.end()) {
        err = "unknown subcommand '" + shownValue(words[0]) + "'; helioflux-sim --help lists them\n";
        return 2;
    }
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    try {
        // The subcommand's list is copied so that the seed can be added without changing it.
        std::vector<OptionSpec> specs = command->options;
        specs.push_back(seedOption);
        // Any UsageError thrown from here on ends in the catch below, which returns its message on
        // err with status 2.
        const Arguments args(rest, specs);
        if (args.helpAsked()) {
            out = helpText(*command);
            return 0;
        }
        // The accepted range is exactly that of uint32_t, so the cast keeps the value; without
        // --seed the clock supplies one.
        const auto seed = static_cast<std::uint32_t>(
            args.has("seed") ? args.integer("seed", 0, 4294967295LL) : support::RandomSource::seedFromClock());
        // A subcommand with a write function makes its whole output, such as a CSV table, from the
        // arguments and seed alone, with no JSON wrapper.
        if (command->write) {
            out = command->write(args, seed);
            return 0;
        }
        support::RandomSource random(seed);
        JsonWriter json;
        // The seed leads the object, so a run can be repeated by passing it back with --seed.
        json.beginObject().key("seed").value(static_cast<std::int64_t>(seed));
        command->run(args, random, json);
        json.endObject();
        out = json.text() + "\n";
        return 0;
    } catch (const UsageError& e) {
        err = std::string(e.what()) + "\n";
        return 2;
    }
}

int writeOutput(const std::string& out, const std::string& err, int status, std::FILE* outStream, std::FILE* errStream)
{
    // errno is cleared so that the error reported reflects only these output calls.
    errno = 0;
    bool written = std::fwrite(out.data(), 1, out.size(), outStream) == out.size();
    int error = errno;
    // Each check replaces the error only while written is still true, so the first failure's errno
    // is the one reported.
    if (std::fflush(outStream) != 0 && written) {
        written = false;
        error = errno;
    }
    if (std::ferror(outStream) && written) {
        written = false;
        error = errno;
    }
    // outStream is closed here on every path, so the caller must not use it afterwards.
    if (std::fclose(outStream) != 0 && written) {
        written = false;
        error = errno;
    }
    std::fwrite(err.data(), 1, err.size(), errStream);
    // An empty out never counts as failed, even if flush or close failed; otherwise a failure
    // overrides status with 1.
    if (!written && !out.empty()) {
        std::string line = "helioflux-sim: the output could not be written whole";
        if (error != 0) line += std::string(": ") + std::strerror(error);
        line += "\n";
        std::fwrite(line.data(), 1, line.size(), errStream);
        std::fflush(errStream);
        return 1;
    }
    std::fflush(errStream);
    return status;
}

} // namespace batch
