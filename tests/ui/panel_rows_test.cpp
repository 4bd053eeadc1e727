// A panel's rows drive everything that shows them: what Reset blanks, what a
// screen reader hears and what Copy puts on the clipboard.
#include "app/main_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/interaction/interaction_window.h"
#include "ui/emission_flights.h"
#include "ui/pixel_checks.h"
#include "ui/pseudo_language.h"
#include "ui/sim_window_driver.h"
#include "ui/ui_fixture.h"

using namespace testing_support;
using simframe::PanelText;
using simframe::SimWindow;

namespace {

// Every label whole over the panel's grey, every value in its field, and
// nothing right of a value: no digit of a longer number before it.
void expectPanelClean(SimWindow& w)
{
    const QImage shot = w.snapshot();
    for (const PanelText& label : w.shownLabels())
        EXPECT_TRUE(showsText(shot, label.x, label.y, label.text, Qt::TransparentMode));
    const QRgb grey = platform::lightGreyBrush.colour;
    for (const PanelText& value : w.shownValues()) {
        if (value.onPanel) continue;
        SCOPED_TRACE(value.text.toStdString());
        EXPECT_TRUE(showsText(shot, value.x, value.y, value.text));
        const int end = value.x + static_cast<int>(value.text.size()) * platform::fixedCellWidth;
        for (int y = value.y; y < value.y + platform::fixedCellHeight; ++y)
            for (int x = end; x < w.clientWidth(); ++x) ASSERT_EQ(shot.pixel(x, y), grey) << x << ", " << y;
    }
}

} // namespace

using PanelRowsTest = MainWindowFixture;

// Counts in two digits, then Reset: the zeros leave nothing of the longer
// numbers, and the labels, which run past their fields in the longer
// pseudo-language, keep every letter.
TEST_F(PanelRowsTest, ResetBlanksTheValuesAndLeavesEveryLabelWhole)
{
    for (const bool pseudoLanguage : {false, true}) {
        SCOPED_TRACE(pseudoLanguage ? "pseudo-language" : "English");
        std::optional<PseudoLanguage> pseudo;
        if (pseudoLanguage) pseudo.emplace();
        {
            SCOPED_TRACE("interaction");
            auto& w = openSimulation<sims::InteractionWindow>(*main, "interaction", 7);
            w.updateWindow();
            for (int i = 0; i < 12; ++i) {
                ASSERT_TRUE(press(w.stepButton()));
                flyOut(w.pane());
            }
            ASSERT_GE(w.session().photonsSent(), 10);
            ASSERT_TRUE(press(w.resetButton()));
            expectPanelClean(w);
            main->closeSimulation("interaction");
        }
        for (const char* key : {"emission", "experiment"}) {
            SCOPED_TRACE(key);
            auto& w = openSimulation<sims::LineEmissionWindow>(*main, key, 7);
            w.updateWindow();
            stepPhotons(w, 12);
            ASSERT_TRUE(press(w.resetButton()));
            expectPanelClean(w);
            main->closeSimulation(key);
        }
    }
}

// A screen reader hears each row by its name in the results and its value,
// and a heading by its words alone.
TEST_F(PanelRowsTest, EachRowIsHeardByItsNameAndValue)
{
    struct Case {
        const char* key;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"interaction",
         {"Photon Type: Line", "View: Large Scale", "Photons Sent: 0", "Scattered: 0", "Interactions: 0",
          "Max Interactions: 0"}},
        {"flow", {"# of Layers: 20", "Show Trails: NO", "Interactions: 0", "Percent Out: 0"}},
        {"diffusion", {"# of Layers: 20", "Pulse Photons: 100", "Interactions: 0", "# Escaped: 0", "% Escaped: 0.0"}},
        {"emission", {"Run Photons: 15", "Line Photons", "Photons Sent: 0", "Detected: 0", "Not Detected: 0"}},
        {"continuum", {"Run Photons: 15", "Continuum Photons", "Photons Sent: 0", "Detected: 0", "Not Detected: 0"}},
        {"experiment",
         {"Run Photons: 15", "Energy (eV): 2.0", "Wavelength (nm): 621", "Gas Atoms: H", "Photons Sent: 0",
          "Detected: 0", "Not Detected: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto& w = openSimulation<SimWindow>(*main, c.key, 1);
        std::vector<std::string> heard;
        for (const platform::AccessibleText& t : w.accessibleTexts()) heard.push_back(t.name.toStdString());
        EXPECT_EQ(heard, c.heard);
        main->closeSimulation(c.key);
    }
}

// Run sends a photon at once and asks for the next one every 100 ms; each
// photon flies on the pane's fastest timer (1 ms); Stop ends the asking.
TEST_F(PanelRowsTest, ARunOfPhotonsAsksEveryHundredMillisecondsAndThePaneFliesAtTheFastestPace)
{
    for (const char* key : {"interaction", "emission"}) {
        SCOPED_TRACE(key);
        auto& w = openSimulation<SimWindow>(*main, key, 3);
        ASSERT_TRUE(press(w.runButton()));
        EXPECT_EQ(manualTimers().interval(w), std::chrono::milliseconds(100));
        EXPECT_EQ(manualTimers().interval(w.shownPane()), std::chrono::milliseconds(1));
        ASSERT_TRUE(press(w.stopButton()));
        EXPECT_FALSE(ticking(w));
        EXPECT_TRUE(ticking(w.shownPane()));  // the photon in flight flies on
        main->closeSimulation(key);
    }
}
