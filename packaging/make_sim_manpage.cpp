// Writes the manual page of helioflux-sim: its --help text and that of every
// subcommand, word for word, then examples. Made at build time, so the page
// always says what the tool says.
//
//   make_sim_manpage VERSION OUTPUT_FILE

#include "batch/subcommand.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Text as groff shows it verbatim: backslashes and hyphens escaped, and a
// line that starts with a control character protected.
std::string roff(const std::string& text)
{
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
        lineStart = c == '\n';
    }
    return out;
}

std::string helpOf(const std::vector<std::string>& words)
{
    std::string out, err;
    batch::runTool(words, out, err);
    return out;
}

// A block shown as typed; .fi must stand on a line of its own, or groff shows
// it as part of the last line.
std::string verbatim(const std::string& text)
{
    std::string block = roff(text);
    if (block.empty() || block.back() != '\n') block += '\n';
    return ".nf\n" + block + ".fi\n";
}

// One synopsis line per subcommand, with every option it takes.
std::string synopsis()
{
    std::string text;
    for (const batch::Subcommand& command : batch::subcommands()) {
        text += ".B helioflux\\-sim " + roff(command.name) + "\n";
        for (const batch::OptionSpec& option : command.options)
            text += (option.required ? ".BI \"\\-\\-" : ".RB [ \"\\-\\-") + roff(option.name) +
                    (option.required ? " \" V\n" : " \"\n.IR V ]\n");
        text += ".RB [ \\-\\-seed\n.IR N ]\n.br\n";
    }
    text += ".B helioflux\\-sim\n.I SUBCOMMAND\n.B \\-\\-help\n.br\n"
            ".B helioflux\\-sim\n.BR \\-\\-help \" | \" \\-\\-version\n";
    return text;
}

const char* const examples[][2] = {
    {"Five random integers below 6, repeatable with the seed:", "helioflux-sim random --count 5 --bound 6 --seed 42"},
    {"Twenty line photons through the close-up view:",
     "helioflux-sim interaction --view closeup --type line --photons 20 --seed 7"},
    {"A hundred continuum photons through the emission tube:",
     "helioflux-sim emission --kind continuum --photons 100 --seed 7"},
    {"Fifty photons of 2.1 eV through sodium:", "helioflux-sim experiment --gas Na --energy 2.1 --photons 50 --seed 7"},
    {"Three walks out of a disc of 20 layers:", "helioflux-sim flow --layers 20 --walks 3 --seed 7"},
    {"One pulse of 100 photons diffusing out of 20 layers:",
     "helioflux-sim diffusion --layers 20 --photons 100 --seed 7"},
    {"How the escape time grows with the disc, as a table for a spreadsheet:",
     "helioflux-sim sweep --layers 5..20:5 --pulses 2 --photons 100 --seed 1 --format csv"},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sim_manpage VERSION OUTPUT_FILE\n");
        return 2;
    }
    const std::string version = argv[1];
    std::string page = ".TH HELIOFLUX\\-SIM 1 \"\" \"Helioflux " + version + "\" \"User Commands\"\n";
    page += ".SH NAME\nhelioflux\\-sim \\- run the Helioflux exercise's models without windows\n";
    page += ".SH SYNOPSIS\n" + synopsis();
    page += ".SH DESCRIPTION\nThe exercise's simulations run on the same code as its windows, for homework "
            "data and for checking the models.\nEach run prints one JSON object (or comma-separated values, where "
            "a subcommand's \\-\\-format csv asks for them); the same seed repeats a run "
            "exactly, and every output carries the seed it started from.\n";
    page += "This is what\n.B helioflux\\-sim \\-\\-help\nprints:\n.PP\n" + verbatim(helpOf({"--help"}));
    page += ".SH SUBCOMMANDS\n";
    for (const batch::Subcommand& command : batch::subcommands())
        page += ".SS " + roff(command.name) + "\n" + verbatim(helpOf({command.name, "--help"}));
    page += ".SH EXIT STATUS\n0 after a run, a help text or the version; 1 when the output could not be written "
            "whole; 2 for a command line it cannot use, with the reason on "
            "standard error.\n";
    page += ".SH EXAMPLES\n";
    for (const auto& [what, command] : examples)
        page += ".PP\n" + roff(what) + "\n.RS\n" + verbatim(command) + ".RE\n";
    page += ".SH SEE ALSO\n.BR helioflux (1)\n";
    std::ofstream file(argv[2], std::ios::binary);
    file << page;
    return file.flush() ? 0 : 1;
}
