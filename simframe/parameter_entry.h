#pragma once
// A numeric parameter of a simulation, as its input dialog asks for it. The
// texts are marked for translation in the context "ParameterEntry" and
// translated when the dialog opens.
#include <QtGlobal>

#include <optional>

namespace platform {
class Window;
}

namespace simframe {

struct ParameterEntry {
    const char* caption;  // of the input dialog
    const char* prompt;   // %1 and %2 stand for the smallest and the largest value
    const char* refusal;  // %1 stands for the entry refused
    int minimum;
    int maximum;
    int maxChars;         // the edit field's limit
};

// Asks for the parameter in the input dialog owned by `owner`, starting from
// `current`, until the entry is valid or the user cancels; a refused entry
// beeps and says so, and OK there asks again with the refused text.
std::optional<int> askParameter(const platform::Window& owner, const ParameterEntry& entry, int current);

} // namespace simframe
