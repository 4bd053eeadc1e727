/*
 * Lays out and draws panel texts in the fixed-pitch font, where every character takes
 * fixedCellWidth pixels. labelOverrun measures how far labels exceed their fields, placedTexts
 * shifts texts by that amount, and rightEdge gives the width needed. The field builders pad values
 * with blanks so that a new value covers the old one.
 */
#include "simframe/panel_text.h"

#include "support/formatting.h"

#include <QLocale>

#include <algorithm>

namespace simframe {

using namespace platform;

int labelOverrun(const std::vector<PanelText>& labels)
{
    qsizetype overrun = 0;
    for (const PanelText& t : labels)
        if (t.cells > 0) overrun = std::max(overrun, t.text.size() - t.cells);
    return static_cast<int>(overrun) * fixedCellWidth;
}

std::vector<PanelText> placedTexts(std::vector<PanelText> texts, int shift, bool moveOthers)
{
    for (PanelText& t : texts) {
        // A label starts where its text ends at the field's edge: a 12-character label in 10 cells
        // moves left by 2 cells, then by shift.
        if (t.cells > 0)
            t.x += shift + static_cast<int>(t.cells - t.text.size()) * fixedCellWidth;
        else if (moveOthers)
            t.x += shift;
    }
    return texts;
}

int rightEdge(const std::vector<PanelText>& texts)
{
    int right = 0;
    for (const PanelText& t : texts) right = std::max(right, t.x + static_cast<int>(t.text.size()) * fixedCellWidth);
    return right;
}

void drawPanelTexts(Dc& dc, const std::vector<PanelText>& texts)
{
    const Font oldFont = dc.selectFont(Font::Fixed);
    const Qt::BGMode oldMode = dc.setBackgroundMode(Qt::OpaqueMode);
    const Colour oldColour = dc.setBackgroundColour(lightGreyBrush.colour);
    for (const PanelText& t : texts) {
        dc.setBackgroundMode(t.transparent ? Qt::TransparentMode : Qt::OpaqueMode);
        dc.setBackgroundColour(t.onPanel ? lightGreyBrush.colour : oldColour);
        dc.textOut(t.x, t.y, t.text);
    }
    dc.setBackgroundColour(oldColour);
    dc.setBackgroundMode(oldMode);
    dc.selectFont(oldFont);
}

QString numberField(int value, int positions)
{
    const QString digits = QString::fromStdString(support::formatInteger(value));
    // A value longer than the field gets no padding but keeps the one leading blank; 42 in 5
    // positions gives four blanks, then 42.
    const qsizetype unfilled = std::max<qsizetype>(positions - digits.size(), 0);
    return QString(unfilled + 1, QLatin1Char(' ')) + digits;
}

QString panelNumber(int value) { return numberField(value, 0) + QLatin1Char(' '); }

QString wordField(const QString& word, const std::vector<QString>& choices)
{
    qsizetype longest = 0;
    for (const QString& choice : choices) longest = std::max(longest, choice.size());
    return QLatin1Char(' ') + word.leftJustified(longest) + QLatin1Char(' ');
}

QString centredField(const QString& word, const std::vector<QString>& choices, int margin)
{
    qsizetype longest = 0;
    for (const QString& choice : choices) longest = std::max(longest, choice.size());
    const qsizetype width = longest + 2 * margin;
    // Integer division puts the odd blank on the right: a 3-letter word in width 8 gets 2 blanks
    // left and 3 right.
    const qsizetype left = (width - word.size()) / 2;
    return (QString(left, QLatin1Char(' ')) + word).leftJustified(width);
}

QString localDecimal(const std::string& number)
{
    QString text = QString::fromStdString(number);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace simframe
