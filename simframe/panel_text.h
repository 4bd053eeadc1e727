#pragma once
// The texts of a status panel as data: a window draws them, and what it shows
// can be read back without looking at pixels.
#include "platform/gdi.h"

#include <string>
#include <vector>

namespace simframe {

struct PanelText {
    int x = 0;
    int y = 0;
    std::string text;
    // Drawn without its own background: labels and headings. Values are opaque,
    // so that each covers the one drawn before it in the same place.
    bool transparent = false;
    // Drawn on the panel's own grey instead: a heading drawn again with the
    // values covers itself and never thickens.
    bool onPanel = false;

    bool operator==(const PanelText&) const = default;
};

// Draws the texts in order in the fixed-pitch font; the font, background
// mode and colour are put back afterwards.
void drawPanelTexts(platform::Dc& dc, const std::vector<PanelText>& texts);

// A number in a field of `positions` digit positions: a blank for every
// position the value does not fill, one blank more, then the digits. A longer
// value is drawn in full.
std::string numberField(int value, int positions);
// A count as the panels show it: one blank, the number, one blank.
std::string panelNumber(int value);

} // namespace simframe
