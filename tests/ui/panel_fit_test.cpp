// Each simulation's panel and buttons show every text whole, in English as
// always and in the longer pseudo-language, where the panel widens for the
// longest label and the pane stays as it is.
#include "app/main_window.h"
#include "sims/simulations.h"
#include "ui/large_font.h"
#include "ui/pseudo_language.h"
#include "ui/shipped_language.h"
#include "ui/sim_window_driver.h"
#include "ui/ui_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <map>

using namespace testing_support;
using simframe::PanelText;

namespace {

// Every label ends before the value on its line begins, and no text runs
// past the window's right edge or into the pane.
void expectPanelFits(const simframe::SimWindow& w)
{
    // Labels and values come from what the window draws, with positions in client coordinates and
    // lines identified by y.
    const std::vector<PanelText> labels = w.shownLabels();
    const std::vector<PanelText> values = w.shownValues();
    std::map<int, int> valueStart;  // by line
    for (const PanelText& v : values)
        if (!v.transparent && !v.onPanel && (!valueStart.count(v.y) || v.x < valueStart[v.y])) valueStart[v.y] = v.x;
    for (const PanelText& t : labels) {
        SCOPED_TRACE(t.text.toStdString());
        // The width is the character count times the fixed cell width. For example, a 10-character
        // label at x 20 with 8-pixel cells ends at 100.
        const int right = t.x + static_cast<int>(t.text.size()) * platform::fixedCellWidth;
        EXPECT_GE(t.x, simframe::panelLeft);
        EXPECT_LE(right, w.clientWidth());
        if (valueStart.count(t.y)) {
            EXPECT_LE(right, valueStart[t.y]);
        }
    }
    EXPECT_LE(simframe::rightEdge(values), w.clientWidth());
    // Only the width may grow: the client height stays fixed in every language.
    EXPECT_EQ(w.clientHeight(), simframe::simClientHeight);
}

void expectButtonsFit(const simframe::SimWindow& w)
{
    const QList<QPushButton*> buttons = w.clientWidget()->findChildren<QPushButton*>();
    EXPECT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        // The '&' that marks a mnemonic is not drawn, so it is left out of the measured width. The
        // style option keeps it, so the contents rectangle is computed from the button's real
        // text.
        const QString text = QString(button->text()).remove('&');
        SCOPED_TRACE(text.toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(text), contents.width());
        EXPECT_LE(button->geometry().right(), w.clientWidth());
        EXPECT_GE(button->geometry().left(), simframe::panelLeft);
        // Every pair of buttons is compared, so any two overlapping buttons fail.
        for (const QPushButton* other : buttons) {
            if (other == button) continue;
            EXPECT_FALSE(button->geometry().intersects(other->geometry())) << "buttons overlap";
        }
    }
}

class PanelFitTest : public MainWindowFixture {
protected:
    // Opens every simulation and checks it; returns the client widths.
    std::vector<int> checkEverySimulation()
    {
        std::vector<int> widths;
        for (const sims::Simulation* s : sims::simulations()) {
            SCOPED_TRACE(s->key);
            // Each simulation is opened and then closed again, so every one is laid out anew under
            // whatever language or font the test has set.
            const auto& w = openSimulation<simframe::SimWindow>(*main, s->key, 1);
            expectPanelFits(w);
            expectButtonsFit(w);
            widths.push_back(w.clientWidth());
            main->closeSimulation(s->key);
        }
        return widths;
    }
};

} // namespace

TEST_F(PanelFitTest, InEnglishEveryPanelKeepsItsWidth)
{
    for (const int width : checkEverySimulation()) EXPECT_EQ(width, simframe::simClientWidth);
}

TEST_F(PanelFitTest, InTheLongerPseudoLanguageThePanelWidensAndShowsEveryText)
{
    // Kept alive across the checks, so every panel is laid out in the pseudo-language.
    const PseudoLanguage pseudo;
    for (const int width : checkEverySimulation()) EXPECT_GT(width, simframe::simClientWidth);
}

TEST_F(PanelFitTest, InEachShippedLanguageEveryPanelAndButtonShowsItsTexts)
{
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // One language is active at a time, for the duration of one full pass over the
        // simulations.
        const ShippedLanguage language(code);
        checkEverySimulation();
    }
}

TEST_F(PanelFitTest, AtALargeFontTheButtonsStillShowTheirTexts)
{
    // Kept alive across the checks, so the buttons are measured at the large font.
    const LargeFont large;
    checkEverySimulation();
}
