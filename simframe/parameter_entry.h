#pragma once
// A numeric parameter of a simulation, as its input dialog asks for it. The
// texts are marked for translation in the context "ParameterEntry" and
// translated when the dialog opens.
#include <QtGlobal>

namespace simframe {

struct ParameterEntry {
    const char* caption;  // of the input dialog
    const char* prompt;   // %1 and %2 stand for the smallest and the largest value
    const char* refusal;  // %1 stands for the entry refused
    int minimum;
    int maximum;
    int maxChars;         // the edit field's limit
};

} // namespace simframe
