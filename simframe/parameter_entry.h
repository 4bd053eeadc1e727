#pragma once
// A numeric parameter of a simulation, as its input dialog asks for it.
#include <QString>

namespace simframe {

struct ParameterEntry {
    QString caption;  // of the input dialog
    QString prompt;   // %1 and %2 stand for the smallest and the largest value
    QString refusal;  // %1 stands for the entry refused
    int minimum;
    int maximum;
    int maxChars;     // the edit field's limit
};

} // namespace simframe
