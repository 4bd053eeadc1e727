#pragma once
// One line of a status panel, written once: the label and where it ends, the
// value as drawn and where, and the name and plain value the results and a
// screen reader give it. The window paints, erases, copies and reads out the
// panel from its rows alone.
#include "simframe/panel_text.h"

#include <QString>

#include <string>
#include <vector>

namespace simframe {

// The section of the results a row belongs to.
enum class RowSection { Parameters, Counts };

struct PanelRow {
    RowSection section = RowSection::Counts;
    int y = 0;
    // The label, right-aligned in a field of `cells` character cells from
    // labelX; none for a value that stands alone (a heading).
    int labelX = 0;
    int cells = 0;
    QString label;
    // The value in its field, as drawn at valueX; it covers the one before it.
    int valueX = 0;
    QString value;
    // In the results and for a screen reader: "Photons Sent" and "12".
    QString name;
    std::string plain;
    // A heading among the values, drawn on the panel's grey.
    bool onPanel = false;
};

// The rows' labels and values as the panel draws them, before any widening.
std::vector<PanelText> rowLabels(const std::vector<PanelRow>& rows);
std::vector<PanelText> rowValues(const std::vector<PanelRow>& rows);

} // namespace simframe
