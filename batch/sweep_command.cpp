/*
 * Defines the sweep subcommand, which uses write rather than run. It builds a SweepPlan from the
 * layer counts, pulses, photons and seed, and hands the plan to runSweep with a number of jobs. It
 * then renders the result itself as JSON or CSV. layerCounts parses the three forms of --layers.
 * showProgress is passed as the progress callback only when stderr is a terminal.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "sims/diffusion/model/diffusion_pulse.h"
#include "sims/diffusion/model/escape_sweep.h"
#include "sims/flow/model/flow_walk.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

namespace batch {

namespace {

using sims::FlowWalk;

// This is the accepts text of --layers, so every reject of that option prints it.
const char* const layersAccepts =
    "layer counts from 5 to 80: a range FROM..TO, a range with a step FROM..TO:STEP, or a list such as 5,10,20";

// A whole number of decimal digits; -1 for anything else.
int wholeNumber(const std::string& text)
{
    // At most four digits keeps stoi in range. Larger numbers are refused here, and ones above the
    // layer range fail later: "0100" gives 100, which is then rejected.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return c >= '0' && c <= '9';
        }))
        return -1;
    return std::stoi(text);
}

std::vector<int> layerCounts(const Arguments& args)
{
    const std::string& text = args.raw("layers");
    std::vector<int> counts;
    // Any ".." makes the text a range. A list that also holds ".." is parsed as a range, and its
    // parts then fail wholeNumber.
    const auto range = text.find("..");
    if (range != std::string::npos) {
        const auto colon = text.find(':', range);
        const int from = wholeNumber(text.substr(0, range));
        // The "to" part ends at the colon when there is one. Example: in "5..20:5", range is 1 and
        // colon is 5, so to is substr(3, 2) = "20" and step is 5, giving 5, 10, 15, 20.
        const int to = wholeNumber(text.substr(range + 2, colon == std::string::npos ? colon : colon - range - 2));
        const int step = colon == std::string::npos ? 1 : wholeNumber(text.substr(colon + 1));
        // A -1 from wholeNumber in from, to or step fails one of these tests; to < from also
        // catches a bad "to" whenever from is valid.
        if (from < 0 || to < from || step < 1) args.reject("layers");
        for (int layers = from; layers <= to; layers += step) counts.push_back(layers);
    } else {
        for (std::size_t start = 0;;) {
            const auto comma = text.find(',', start);
            // An empty piece, as in "5,,10" or a trailing comma, gives -1, and the range check
            // below rejects it.
            counts.push_back(wholeNumber(text.substr(start, comma == std::string::npos ? comma : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Sorting puts duplicates next to each other and runs the plan in ascending order, so
        // "20,5,20" is rejected.
        std::sort(counts.begin(), counts.end());
        if (std::adjacent_find(counts.begin(), counts.end()) != counts.end()) args.reject("layers");
    }
    // Each count must lie within FlowWalk's limits, which is also where the -1 of a malformed
    // piece is refused.
    for (const int layers : counts)
        if (layers < FlowWalk::minLayers || layers > FlowWalk::maxLayers) args.reject("layers");
    return counts;
}

// A bar on the terminal that stderr goes to; nothing when it goes elsewhere.
void showProgress(int done, int total)
{
    constexpr int width = 40;
    // With total 0 the bar is shown full. Otherwise the width is rounded down: 3 of 8 gives 3*40/8
    // = 15 marks.
    const int filled = total ? done * width / total : width;
    // The leading \r returns to the start of the line, so each call redraws the bar in place; the
    // newline comes only when done reaches total.
    std::fprintf(stderr, "\r[%s%s] %d/%d pulses", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), done, total);
    if (done == total) std::fputs("\n", stderr);
    std::fflush(stderr);
}

std::string number(double value)
{
    char buffer[64];
    // Formatted like JsonWriter's reals but without the added ".0", so a whole value shows as 12
    // in the CSV where the JSON shows 12.0.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string csv(const sims::SweepPlan& plan, const sims::SweepResult& result)
{
    // Two tables in one text: the per-layer heading and rows, a blank line, then a heading and a
    // single fit row.
    std::string text = "layers,meanEscapeTick,standardError,medianEscapeTick,meanFirstEscapeTick,"
                       "meanLastEscapeTick,meanOverLayersSquared\n";
    for (const sims::LayerEscapes& r : result.rows)
        text += std::to_string(r.layers) + "," + number(r.meanTick) + "," + number(r.standardError) + "," +
                number(r.medianTick) + "," + number(r.meanFirstTick) + "," + number(r.meanLastTick) + "," +
                number(r.meanOverSquare) + "\n";
    text += "\nexponent,exponentStandardError,seed,pulses,photons\n";
    const auto& fit = result.fit;
    // Without a fit, or without its standard error, those fields are left empty, so the row keeps
    // its five columns.
    text += (fit ? number(fit->exponent) : "") + "," +
            (fit && fit->standardError ? number(*fit->standardError) : "") + "," + std::to_string(plan.seed) + "," +
            std::to_string(plan.pulses) + "," + std::to_string(plan.photons) + "\n";
    return text;
}

std::string json(const sims::SweepPlan& plan, const sims::SweepResult& result)
{
    JsonWriter json;
    // Unlike the run subcommands, this writes the whole object itself, seed and the plan's pulses
    // and photons included.
    json.beginObject().key("seed").value(static_cast<std::int64_t>(plan.seed));
    json.key("pulses").value(plan.pulses);
    json.key("photons").value(plan.photons);
    json.key("layers").beginArray();
    for (const sims::LayerEscapes& r : result.rows) {
        json.beginObject();
        json.key("layers").value(r.layers);
        json.key("meanEscapeTick").value(r.meanTick);
        json.key("standardError").value(r.standardError);
        json.key("medianEscapeTick").value(r.medianTick);
        json.key("meanFirstEscapeTick").value(r.meanFirstTick);
        json.key("meanLastEscapeTick").value(r.meanLastTick);
        json.key("meanOverLayersSquared").value(r.meanOverSquare);
        json.endObject();
    }
    json.endArray();
    // The fit member is left out when there is no fit, and its standardError only when the fit has
    // one.
    if (result.fit) {
        json.key("fit").beginObject().key("exponent").value(result.fit->exponent);
        if (result.fit->standardError) json.key("standardError").value(*result.fit->standardError);
        json.endObject();
    }
    json.endObject();
    // The trailing newline ends the single output line.
    return json.text() + "\n";
}

} // namespace

Subcommand sweepCommand()
{
    // The run member is left empty, because write is set below.
    Subcommand command{
        "sweep",
        "K diffusion pulses of P photons at each of several layer counts, on several threads: the escape "
        "ticks and the fit of mean escape tick against layers (about layers^2)",
        {{"layers", layersAccepts, true},
         {"pulses", "an integer from 1 to 10000 (default 1)", false},
         pulsePhotonsOption(false),
         {"jobs", "an integer from 1 to 256 (default: every core)", false},
         {"format", "json or csv (default json)", false}},
        {}};
    command.output = "one JSON object, or with --format csv comma-separated values for a spreadsheet: a heading "
                     "and a row for each layer count, a blank line, then a heading and the row of the fit";
    command.write = [](const Arguments& args, std::uint32_t seed) {
        sims::SweepPlan plan;
        plan.layers = layerCounts(args);
        plan.pulses = static_cast<int>(args.integer("pulses", 1, 10000, 1));
        // Sweep's --photons is optional and falls back to the model's largest pulse.
        plan.photons = readPulsePhotons(args, sims::DiffusionPulse::maxPhotons);
        plan.seed = seed;
        // hardware_concurrency returns 0 when it cannot tell; max still gives at least one job as
        // the default.
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        const auto jobs = static_cast<int>(args.integer("jobs", 1, 256, cores));
        // has() comes first because choice reads values_.at and --format is optional.
        const bool csvFormat = args.has("format") && args.choice("format", {"json", "csv"}) == "csv";
        // A null callback is passed when stderr is not a terminal, so redirected error output gets
        // no bar.
        const auto result = sims::runSweep(plan, jobs, isatty(STDERR_FILENO) ? showProgress : nullptr);
        return csvFormat ? csv(plan, result) : json(plan, result);
    };
    return command;
}

} // namespace batch
