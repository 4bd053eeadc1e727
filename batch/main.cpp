// helioflux-sim: the exercise's models without windows, for homework data and checks.
#include "batch/subcommand.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string out, err;
    const int status = batch::runTool(words, out, err);
    return batch::writeOutput(out, err, status, stdout, stderr);
}
