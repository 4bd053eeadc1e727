/*
 * Tests the experiment window, which adds a gas menu and a photon-energy dialog to the emission
 * simulation. It checks the opening panel, each gas's absorbing energies and tube colour, the
 * energy dialog's scroll bar under slider actions, dragging and keys, which choices restart the
 * counts, the menus locked during a Run, and stepped flights against runExperiment fed by a twin
 * random source. Dialog work is queued before the menu item is chosen, through
 * automation().dialogActions or onDialog, so the scripted steps run on the modal dialog when it
 * opens. Energies are handled as scroll-bar positions in tenths of an electron volt, from 15 to
 * 32.
 */
#include "ui/scripted_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "sims/emission/experiment_window.h"
#include "sims/emission/model/emission_run.h"
#include "sims/emission/model/experiment_table.h"
#include "sims/emission/photon_energy_dialog.h"
#include "ui/emission_flights.h"
#include "ui/sim_window_driver.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <functional>

using namespace platform;
using namespace testing_support;
using simframe::PanelText;
using sims::ExperimentWindow;
using testing_support::flyOut;
using testing_support::openSimulation;

namespace {

// Key under which the main window opens and closes the experiment simulation.
constexpr std::string_view experimentKey = "experiment";

// Moves the energy dialog's scroll bar to `position` with the thumb and presses OK.
void setEnergy(int position)
{
    // Only queues the action; the caller must then choose the photon-energy menu item, whose
    // dialog runs it.
    testing_support::automation().dialogActions.push_back([position](QDialog& d) {
        // Drags the thumb rather than setting the value, so the bar reacts as it would to a mouse.
        dragThumb(*scrollBar(d, "energy"), position);
        press(d, "ok");
    });
}

Colour pixel(const QImage& image, int x, int y)
{
    // Rebuilt from red, green and blue so the alpha matches what qRgb produces for the expected
    // colours.
    const QColor c = image.pixelColor(x, y);
    return qRgb(c.red(), c.green(), c.blue());
}

} // namespace

using ExperimentWindowTest = MainWindowFixture;

TEST_F(ExperimentWindowTest, OpensWithHydrogenAtTwoElectronVolts)
{
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 1);
    EXPECT_EQ(w.title(), "Experiment Simulation");
    EXPECT_EQ(w.simName(), "Experiment");
    EXPECT_TRUE(isChecked(w, menus::gas(0)));
    EXPECT_EQ(w.session().pane().interactionProbability(), 0.1L);  // 2.0 eV is no hydrogen line
    EXPECT_FALSE(enabled(w.stopButton()));
    // The opening energy is 2.0 eV, shown with a wavelength of 621 nm, and the gas is hydrogen.
    EXPECT_EQ(w.panelValues(), (std::vector<PanelText>{{527, 90, " 15 "},
                                                       {527, 110, " 2.0 "},
                                                       {527, 130, " 621 "},
                                                       {527, 150, " H  "},
                                                       {525, 190, " 0 "},
                                                       {525, 210, " 0 "},
                                                       {525, 230, " 0 "}}));
    EXPECT_EQ(w.shownLabels(), (std::vector<PanelText>{{414, 90, "Run Photons:", true, false, 15},
                                                       {414, 110, "Energy (EV):", true, false, 15},
                                                       {390, 130, "Wavelength(NM):", true, false, 15},
                                                       {430, 150, "Gas Atoms:", true, false, 15},
                                                       {406, 190, "Photons Sent:", true, false, 13},
                                                       {438, 210, "Detected:", true, false, 13},
                                                       {406, 230, "Not Detected:", true, false, 13}}));
}

TEST_F(ExperimentWindowTest, EachGasAbsorbsAtItsOwnLinesAndColoursTheTube)
{
    struct Case {
        int gas;
        const char* name;
        Colour tube;
        std::vector<int> lines;  // energy positions (tenths of an eV)
    };
    const Case cases[] = {
        {0, " H  ", qRgb(255, 0, 0), {19, 26, 29}},
        {1, " O  ", qRgb(0, 255, 255), {18}},
        {2, " Mg ", qRgb(255, 0, 255), {24}},
        {3, " Na ", qRgb(255, 255, 0), {21}},
        {4, " Ca ", qRgb(0, 255, 0), {31, 32}},
    };
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose(w, menus::gas(c.gas)));
        // Exactly one gas item is checked after each choice.
        for (int gas = 0; gas < 5; ++gas) EXPECT_EQ(isChecked(w, menus::gas(gas)), gas == c.gas) << gas;
        EXPECT_EQ(w.panelValues()[3].text, c.name);
        // The tube colour changes in the scene picture as soon as the gas is chosen.
        EXPECT_EQ(pixel(w.pane().picture(), 180, 192), c.tube);
        EXPECT_EQ(pixel(w.pane().snapshot(), 180, 192), c.tube);  // shown at once
        // Sweeps every position from 15 to 32 through the dialog; for hydrogen, position 26 gives
        // 1.3 and 27 gives 0.1. The last position, 32, carries over into the next gas case.
        for (int position = 15; position <= 32; ++position) {
            setEnergy(position);
            ASSERT_TRUE(choose(w, menus::photonEnergy));
            const bool line = std::find(c.lines.begin(), c.lines.end(), position) != c.lines.end();
            EXPECT_EQ(w.session().pane().interactionProbability(), line ? 1.3L : 0.1L) << position;
        }
    }
}

TEST_F(ExperimentWindowTest, TheEnergyDialogStepsByLinesAndPagesWithinItsRange)
{
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 1);
    using Action = QAbstractSlider::SliderAction;
    // SliderMove stands for a drag in progress; in that case the step's thumb field gives the
    // position.
    constexpr Action dragged = QAbstractSlider::SliderMove;  // the thumb dragged to `thumb`, not let go
    struct Step { const char* name; Action action; int thumb; int position; const char* ev; const char* nm; };
    // The dialog opens at 20; a line step moves 1 and a page step 10, clamped to 15..32, so a page
    // right from 31 gives 32 and from 15 gives 25.
    const Step steps[] = {
        {"line right from the start", QAbstractSlider::SliderSingleStepAdd, 0, 21, "2.1", "591"},
        {"page right", QAbstractSlider::SliderPageStepAdd, 0, 31, "3.1", "401"},
        {"page right stops at the top", QAbstractSlider::SliderPageStepAdd, 0, 32, "3.2", "388"},
        {"line right at the top stays", QAbstractSlider::SliderSingleStepAdd, 0, 32, "3.2", "388"},
        {"line left from the top", QAbstractSlider::SliderSingleStepSub, 0, 31, "3.1", "401"},
        {"to the lowest", QAbstractSlider::SliderToMinimum, 0, 15, "1.5", "828"},
        {"line left at the lowest stays", QAbstractSlider::SliderSingleStepSub, 0, 15, "1.5", "828"},
        {"page left at the lowest stays", QAbstractSlider::SliderPageStepSub, 0, 15, "1.5", "828"},
        {"page right from the lowest", QAbstractSlider::SliderPageStepAdd, 0, 25, "2.5", "497"},
        {"thumb dragged", dragged, 17, 17, "1.7", "731"},
        {"to the highest", QAbstractSlider::SliderToMaximum, 0, 32, "3.2", "388"},
        {"page left from the highest", QAbstractSlider::SliderPageStepSub, 0, 22, "2.2", "565"},
    };
    onDialog([&steps](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Set Photon Energy");
        QScrollBar* bar = scrollBar(d, "energy");
        EXPECT_EQ(bar->value(), 20);
        EXPECT_EQ(textOf(d, "electronVolts"), "2.0");
        EXPECT_EQ(textOf(d, "nanometres"), "621");
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // The slider is held down while it is positioned, then released after the checks so
            // the next step starts from a released bar.
            if (s.action == dragged) {
                bar->setSliderDown(true);
                bar->setSliderPosition(s.thumb);
            } else {
                bar->triggerAction(s.action);
            }
            EXPECT_EQ(bar->value(), s.position) << s.ev;
            EXPECT_EQ(textOf(d, "electronVolts"), s.ev);
            EXPECT_EQ(textOf(d, "nanometres"), s.nm);
            bar->setSliderDown(false);
        }
        // The read-outs are framed, their labels not.
        for (QLabel* label : d.findChildren<QLabel*>()) {
            const bool readout = label->objectName() == "electronVolts" || label->objectName() == "nanometres";
            EXPECT_EQ(label->frameShape() == QFrame::Box, readout) << label->text().toStdString();
        }
        press(d, "ok");
    });
    ASSERT_TRUE(choose(w, menus::photonEnergy));
    // The last step pages left from 32 to 22, and OK stores that position as 2.2.
    EXPECT_EQ(w.photonEnergy(), 22 / 10.0L);
    EXPECT_EQ(w.panelValues()[1].text, " 2.2 ");
    EXPECT_EQ(w.panelValues()[2].text, " 565 ");

    // An energy outside the range opens at the nearer end.
    for (long double energy : {1.0L, 4.0L}) {
        SCOPED_TRACE(energy < 2 ? "below the range" : "above the range");
        long double e = energy;
        sims::PhotonEnergyDialog dialog(&w, e, 1.5L, 3.2L, 1);
        onDialog([](QDialog& d) { press(d, "cancel"); });
        EXPECT_EQ(dialog.execute(), QDialog::Rejected);
        // The bar clamps to the nearer end: 15 for 1.0 and 32 for 4.0.
        EXPECT_EQ(scrollBar(dialog, "energy")->value(), energy < 2 ? 15 : 32);
        EXPECT_EQ(e, energy);  // Cancel stores nothing
    }
}

TEST_F(ExperimentWindowTest, TheEnergyDialogSitsOnTheClientAreaAndItsBarTakesTheKeys)
{
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 1);
    struct Key { const char* name; int key; int position; const char* ev; };
    // Qt's keys of a horizontal bar: the arrows the way they point (up and
    // right towards the highest), Page Up a page higher, Home and End the ends.
    const Key keys[] = {
        {"right arrow", Qt::Key_Right, 21, "2.1"}, {"page up", Qt::Key_PageUp, 31, "3.1"},
        {"home", Qt::Key_Home, 15, "1.5"},         {"down arrow at the lowest", Qt::Key_Down, 15, "1.5"},
        {"end", Qt::Key_End, 32, "3.2"},           {"page down", Qt::Key_PageDown, 22, "2.2"},
        {"left arrow", Qt::Key_Left, 21, "2.1"},   {"up arrow", Qt::Key_Up, 22, "2.2"},
    };
    onDialog([&w, &keys](QDialog& d) {
        // 36 pixels right and down from the corner of the window's client area.
        EXPECT_EQ(d.pos(), w.clientWidget()->mapToGlobal(QPoint(36, 36)));
        QScrollBar* bar = scrollBar(d, "energy");
        // The tab-focus bit must be set so the bar can take keyboard focus.
        EXPECT_NE(bar->focusPolicy() & Qt::TabFocus, 0);
        // From 20: right 21, Page Up 31, Home 15, Down stays 15, End 32, Page Down 22, Left 21, Up
        // 22, so OK stores 2.2.
        for (const Key& k : keys) {
            SCOPED_TRACE(k.name);
            QKeyEvent key(QEvent::KeyPress, k.key, Qt::NoModifier);
            QApplication::sendEvent(bar, &key);
            EXPECT_EQ(bar->value(), k.position) << k.ev;
            EXPECT_EQ(textOf(d, "electronVolts"), k.ev);
        }
        press(d, "ok");
    });
    ASSERT_TRUE(choose(w, menus::photonEnergy));
    EXPECT_EQ(w.photonEnergy(), 22 / 10.0L);
}

TEST_F(ExperimentWindowTest, OnlyAChangedEnergyRestartsTheCounts)
{
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 3);
    struct Case {
        const char* name;
        std::function<void()> choose;
        bool restarts;
    };
    using Action = QAbstractSlider::SliderAction;
    // Builds a case action that queues the given slider moves and closing button, then chooses the
    // energy menu item.
    const auto energyDialog = [&w](std::vector<Action> moves, const char* button) {
        return [&w, moves, button] {
            onDialog([moves, button](QDialog& d) {
                for (Action move : moves) scrollBar(d, "energy")->triggerAction(move);
                press(d, button);
            });
            ASSERT_TRUE(choose(w, menus::photonEnergy));
        };
    };
    // Builds a case action that chooses the gas at that index.
    const auto gas = [&w](int index) { return [&w, index] { ASSERT_TRUE(choose(w, menus::gas(index))); }; };
    // Order matters: the accepted energy step in the fifth case stays for the sixth, and choosing
    // the already checked gas still counts as a new start.
    const Case cases[] = {
        {"energy moved, then Cancel", energyDialog({QAbstractSlider::SliderSingleStepAdd}, "cancel"), false},
        {"energy moved and back, then OK",
         energyDialog({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub}, "ok"), false},
        {"energy untouched, OK", energyDialog({}, "ok"), false},
        {"the gas already chosen, a new start", gas(0), true},
        {"energy moved, then OK", energyDialog({QAbstractSlider::SliderSingleStepAdd}, "ok"), true},
        {"another gas", gas(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One photon is flown first so that sent is above zero and a restart shows as zero.
        ASSERT_TRUE(press(w.stepButton()));
        flyOut(w.pane());
        const int sent = w.session().photonsSent();
        const long double energy = w.photonEnergy();
        const QImage panel = w.snapshot();
        ASSERT_GT(sent, 0);
        c.choose();
        if (c.restarts) {
            EXPECT_EQ(w.session().photonsSent(), 0);
            continue;
        }
        EXPECT_EQ(w.photonEnergy(), energy);
        EXPECT_EQ(w.session().photonsSent(), sent);
        // A choice that does not restart must leave the whole window image unchanged.
        EXPECT_EQ(w.snapshot(), panel);
    }
}

TEST_F(ExperimentWindowTest, DuringARunNoParameterCanChange)
{
    auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, 3);
    ASSERT_TRUE(press(w.runButton()));
    // Each parameter item is refused while the Run goes on.
    for (const MenuPath& item : {menus::photonEnergy, menus::gas(2), menus::runCount}) {
        SCOPED_TRACE(item.back().toStdString());
        EXPECT_FALSE(choose(w, item));
    }
    ASSERT_TRUE(press(w.stopButton()));
    // After Stop the run count can be set again and appears on the panel.
    answerInput(true, "3");
    EXPECT_TRUE(choose(w, menus::runCount));
    EXPECT_EQ(w.panelValues()[0].text, " 3 ");
}

TEST_F(ExperimentWindowTest, TheWindowsFlightsAreTheToolsForTheSameSeed)
{
    constexpr std::uint32_t seed = 4711;
    constexpr int photons = 25;
    struct Case { const char* name; int gas; int position; };
    // Sodium at 21 is one of its absorbing positions; oxygen at 30 is not, since its only one is
    // 18.
    for (const Case c : {Case{"sodium at its line", 3, 21}, Case{"oxygen off its line", 1, 30}}) {
        SCOPED_TRACE(c.name);
        auto& w = openSimulation<ExperimentWindow>(*main, experimentKey, seed);
        ASSERT_TRUE(choose(w, menus::gas(c.gas)));
        setEnergy(c.position);
        ASSERT_TRUE(choose(w, menus::photonEnergy));
        const std::vector<sims::EmissionPhotonRecord> seen = testing_support::stepPhotons(w, photons);
        support::RandomSource twin(seed);
        // Converts the dialog position into the energy the tool expects.
        const sims::EnergyScale scale(sims::lowestEnergy, sims::highestEnergy, sims::energyDecimals);
        const auto tool = sims::runExperiment(twin, c.gas, scale.energyAt(c.position), photons);
        EXPECT_EQ(w.photonEnergy(), tool.energy);
        EXPECT_EQ(w.wavelength(), tool.wavelength);
        // The tool's probability must match the pane's exactly, so both derive it the same way
        // from gas and energy.
        EXPECT_EQ(w.session().pane().interactionProbability(), tool.emission.probability);
        EXPECT_TRUE(seen == tool.emission.photons) << c.gas;
        EXPECT_EQ(w.session().detectedCount(), tool.emission.detected);
        EXPECT_EQ(w.session().notDetectedCount(), tool.emission.notDetected);
        // Equal seeds show that the window and the tool consumed the same number of draws.
        EXPECT_EQ(main->random.seed(), twin.seed());
        main->closeSimulation(experimentKey);
    }
}
