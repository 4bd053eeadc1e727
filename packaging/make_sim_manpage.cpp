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

std::string verbatim(const std::string& text) { return ".nf\n" + roff(text) + ".fi\n"; }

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
    page += ".SH SYNOPSIS\n.B helioflux\\-sim\n.I SUBCOMMAND\n.RI [ options ]\n.br\n"
            ".B helioflux\\-sim\n.I SUBCOMMAND\n.B \\-\\-help\n.br\n.B helioflux\\-sim \\-\\-help\n";
    page += ".SH DESCRIPTION\nThe exercise's simulations run on the same code as its windows, for homework "
            "data and for checking the models.\nEach run prints one JSON object; the same seed repeats a run "
            "exactly, and every output carries the seed it started from.\n";
    page += "This is what\n.B helioflux\\-sim \\-\\-help\nprints:\n.PP\n" + verbatim(helpOf({"--help"}));
    page += ".SH SUBCOMMANDS\n";
    for (const batch::Subcommand& command : batch::subcommands())
        page += ".SS " + roff(command.name) + "\n" + verbatim(helpOf({command.name, "--help"}));
    page += ".SH EXIT STATUS\n0 after a run or a help text; 2 for a command line it cannot use, with the reason on "
            "standard error.\n";
    page += ".SH EXAMPLES\n";
    for (const auto& [what, command] : examples)
        page += ".PP\n" + roff(what) + "\n.RS\n" + verbatim(command) + ".RE\n";
    page += ".SH SEE ALSO\n.BR helioflux (1)\n";
    std::ofstream file(argv[2], std::ios::binary);
    file << page;
    return file.flush() ? 0 : 1;
}
