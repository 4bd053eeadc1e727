/*
 * Turns panel rows into drawable texts: a label only for rows that have one, and a value for every
 * row, drawn opaque.
 */
#include "simframe/panel_row.h"

namespace simframe {

std::vector<PanelText> rowLabels(const std::vector<PanelRow>& rows)
{
    std::vector<PanelText> labels;
    for (const PanelRow& row : rows)
        if (!row.label.isEmpty()) labels.push_back(panelLabel(row.labelX, row.y, row.label, row.cells));
    return labels;
}

std::vector<PanelText> rowValues(const std::vector<PanelRow>& rows)
{
    std::vector<PanelText> values;
    for (const PanelRow& row : rows) values.push_back({row.valueX, row.y, row.value, false, row.onPanel});
    return values;
}

} // namespace simframe
