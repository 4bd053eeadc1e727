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

// A text with a count, as translated for the count n: where no translation
// gave its forms (English), "(s)" is made singular or plural by n.
QString englishPlural(QString text, int n);

} // namespace simframe
