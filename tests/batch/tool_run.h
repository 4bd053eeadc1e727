#pragma once
// Runs the batch tool in-process and keeps what it printed.
#include "batch/subcommand.h"

#include <string>
#include <vector>

struct ToolRun {
    int status;
    std::string out, err;
};

inline ToolRun run(const std::vector<std::string>& words)
{
    ToolRun r;
    r.status = batch::runTool(words, r.out, r.err);
    return r;
}
