#pragma once
// The texts of a status panel as data: a window draws them, and what it shows
// can be read back without looking at pixels.
#include "platform/gdi.h"

#include <QString>

#include <vector>

namespace simframe {

struct PanelText {
    int x = 0;
    int y = 0;
    QString text;
    // Drawn without its own background: labels and headings. Values are opaque,
    // so that each covers the one drawn before it in the same place.
    bool transparent = false;
    // Drawn on the panel's own grey instead: a heading drawn again with the
    // values covers itself and never thickens.
    bool onPanel = false;
    // A label: right-aligned in a field of this many character cells from x,
    // so that a column of labels ends in one place whatever their lengths.
    int cells = 0;

    bool operator==(const PanelText&) const = default;
};

// A label ending `cells` character cells after x.
inline PanelText panelLabel(int x, int y, const QString& text, int cells)
{
    return {x, y, text, true, false, cells};
}

// How far a panel's labels run past their fields, in pixels: the panel moves
// its values right by this much so that the longest label fits.
int labelOverrun(const std::vector<PanelText>& labels);
// The texts as drawn: each label right-aligned in its field widened by
// `shift`, every other text moved right by `shift` when `moveOthers`.
std::vector<PanelText> placedTexts(std::vector<PanelText> texts, int shift, bool moveOthers);
// The rightmost pixel any text reaches.
int rightEdge(const std::vector<PanelText>& texts);

// Draws the texts in order in the fixed-pitch font; the font, background
// mode and colour are put back afterwards.
void drawPanelTexts(platform::Dc& dc, const std::vector<PanelText>& texts);

// A number in a field of `positions` digit positions: a blank for every
// position the value does not fill, one blank more, then the digits. A longer
// value is drawn in full.
QString numberField(int value, int positions);
// A count as the panels show it: one blank, the number, one blank.
QString panelNumber(int value);
// One of several words in a value box: a blank before and blanks after, so
// that each covers the longest of them.
QString wordField(const QString& word, const std::vector<QString>& choices);
// One of several words centred in a value box as wide as the longest of
// them and `margin` blanks either side; an odd blank goes to the right.
QString centredField(const QString& word, const std::vector<QString>& choices, int margin);
// A decimal number from the models ("2.5") with the language's decimal separator.
QString localDecimal(const std::string& number);

} // namespace simframe
