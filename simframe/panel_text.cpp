#include "simframe/panel_text.h"

#include "support/formatting.h"

namespace simframe {

using namespace platform;

void drawPanelTexts(Dc& dc, const std::vector<PanelText>& texts)
{
    const Font oldFont = dc.selectFont(Font::ANSI_FIXED_FONT);
    const BkMode oldMode = dc.setBkMode(BkMode::OPAQUE);
    const COLORREF oldColour = dc.setBkColor(LTGRAY_BRUSH.colour);
    for (const PanelText& t : texts) {
        dc.setBkMode(t.transparent ? BkMode::TRANSPARENT : BkMode::OPAQUE);
        dc.setBkColor(t.onPanel ? LTGRAY_BRUSH.colour : oldColour);
        dc.textOut(t.x, t.y, t.text);
    }
    dc.setBkColor(oldColour);
    dc.setBkMode(oldMode);
    dc.selectFont(oldFont);
}

std::string numberField(int value, int positions)
{
    const std::string digits = support::formatInteger(value);
    const auto width = static_cast<std::size_t>(positions);
    const std::size_t unfilled = digits.size() < width ? width - digits.size() : 0;
    return std::string(unfilled + 1, ' ') + digits;
}

std::string panelNumber(int value) { return numberField(value, 0) + " "; }

} // namespace simframe
