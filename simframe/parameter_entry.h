#pragma once
// The numeric parameters of the flow and diffusion windows, asked for in the
// standard input dialog until the entry is valid or the user gives up.
#include <optional>
#include <string>

namespace platform {
class Window;
}

namespace simframe {

struct ParameterEntry {
    std::string caption;  // of the input dialog
    std::string subject;  // "Enter Number of " + subject + " (min ... max)"
    std::string name;     // in the refusal: name + " (=" + entry + ") is Invalid or Out of Range!"
    int minimum;
    int maximum;
    int maxChars;         // the edit field's limit
};

// Starts from `current`; a refused entry beeps and says so, and OK there asks
// again with the refused text. Nothing when the user cancels either box.
std::optional<int> askParameter(const platform::Window& owner, const ParameterEntry& entry, int current);

} // namespace simframe
