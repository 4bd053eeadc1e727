#pragma once
// The panel's texts as a screen reader reads them: each value with the label
// beside it, as one line ("Photons Sent: 12").
#include "platform/accessibility.h"
#include "simframe/panel_text.h"

#include <QString>

#include <vector>

namespace simframe {

// Each value, named by the label on its line (the nearest one to its left)
// and the value, blanks trimmed; a value with no label stands alone. A ditto
// mark in a label stands for the words of the label above it.
std::vector<platform::AccessibleText> accessiblePanel(const std::vector<PanelText>& labels,
                                                      const std::vector<PanelText>& values);

// A count in words that depend on it: `source` (with %n, its English words
// written with "(s)") as translated for n, else in English with "(s)" made
// singular or plural.
QString counted(const char* context, const char* source, int n);

} // namespace simframe
