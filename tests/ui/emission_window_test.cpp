/*
 * Tests the line and continuum emission windows inside the main-window fixture: each window is
 * opened by key and seed, driven by button presses, pane ticks and menu choices, and checked
 * through its panel texts, pixels, beeps and the shared random seed. The helpers in the anonymous
 * namespace read the four counts, compare the on-screen snapshot with the bare scene picture, and
 * open a window with its first paint done. Several tests search for a seed whose first draws give
 * a wanted outcome and then replay that seed in the window. Others compare flights stepped in the
 * window with runEmission fed by a twin RandomSource built from the same seed. A photon changes
 * Detected or Not Detected only when it flies out, and Step is ignored while one is in flight.
 */
#include "core/forced_draws.h"
#include "sims/emission/continuum_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/emission/model/emission_run.h"
#include "ui/emission_flights.h"
#include "ui/pixel_checks.h"
#include "ui/sim_window_driver.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

using testing_support::press;
using testing_support::enabled;
using testing_support::tick;
using testing_support::ticking;
using namespace platform;
using sims::PhotonType;
using simframe::PanelText;
using sims::LineEmissionWindow;
using testing_support::flyOut;
using testing_support::openSimulation;

namespace {

// Keys under which the main window opens the two simulations; both open a LineEmissionWindow and
// differ in gas probability and heading.
constexpr std::string_view lineKey = "emission";
constexpr std::string_view continuumKey = "continuum";

// The panel's values: Run Photons, Photons Sent, Detected, Not Detected.
std::vector<QString> counts(const LineEmissionWindow& w)
{
    // Keeps only entries with neither flag set, which drops the heading, so the result holds just
    // the four numbers in panel order.
    std::vector<QString> texts;
    for (const PanelText& t : w.panelValues())
        if (!t.transparent && !t.onPanel) texts.push_back(t.text);
    return texts;
}

// Whether the screen shows something else than the bare scene in the
// 6 x 6 block of a photon drawn at (x, y).
bool photonShown(const sims::EmissionAnimation& pane, int x, int y)
{
    // The block runs from x - 3 to x + 2, so a photon at (12, 192) covers x 9..14 and y 189..194;
    // any drawn pixel there makes the snapshot differ from the scene picture.
    const QRect block(x - 3, y - 3, 6, 6);
    return pane.snapshot().copy(block) != pane.picture().copy(block);
}

Colour screenPixel(const sims::EmissionAnimation& pane, int x, int y)
{
    // Rebuilt from red, green and blue so the alpha is the one qRgb sets, and the value compares
    // equal to expected qRgb colours.
    const QColor c = pane.snapshot().pixelColor(x, y);
    return qRgb(c.red(), c.green(), c.blue());
}

// Opens the window and lets its first paint happen, as it would on the screen.
LineEmissionWindow& open(app::MainWindow& main, std::string_view key, std::uint32_t seed)
{
    // Both the window and its pane are updated so the panel and the scene are painted before any
    // snapshot is read.
    auto& w = openSimulation<LineEmissionWindow>(main, key, seed);
    w.updateWindow();
    w.pane().updateWindow();
    return w;
}

} // namespace

using EmissionWindowTest = MainWindowFixture;

TEST_F(EmissionWindowTest, LineAndContinuumOpenAlikeButForTheirGasAndHeading)
{
    struct Case {
        std::string_view key;
        const char* title;
        const char* simName;
        long double probability;
        PanelText heading;
    };
    const Case cases[] = {
        {lineKey, "Line Photon Simulation", "Emission", 0.65L, {406, 170, "** Line Photons **", false, true}},
        {continuumKey, "Continuum Photon Simulation", "Continuum", 0.05L, {390, 170, "* Continuum Photons *", false, true}},
    };
    // Both windows open in the same main window with seed 1 and must differ only in title, name,
    // probability and heading entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto& w = open(*main, c.key, 1);
        EXPECT_EQ(w.title(), c.title);
        EXPECT_EQ(w.simName(), c.simName);
        EXPECT_EQ(w.session().pane().interactionProbability(), c.probability);
        EXPECT_EQ(w.panelValues(), (std::vector<PanelText>{{525, 90, " 15 "},
                                                           c.heading,
                                                           {525, 190, " 0 "},
                                                           {525, 210, " 0 "},
                                                           {525, 230, " 0 "}}));
        EXPECT_EQ(w.shownLabels(), (std::vector<PanelText>{{414, 90, "Run Photons:", true, false, 13},
                                                           {406, 190, "Photons Sent:", true, false, 13},
                                                           {438, 210, "Detected:", true, false, 13},
                                                           {406, 230, "Not Detected:", true, false, 13}}));
        EXPECT_TRUE(enabled(w.stepButton()));
        EXPECT_TRUE(enabled(w.runButton()));
        EXPECT_TRUE(enabled(w.resetButton()));
        EXPECT_FALSE(enabled(w.stopButton()));

        // The scene: blue background, the hydrogen tube in red with its shadow,
        // highlight and stopper, the lamp and the eye in green.
        Dc picture(const_cast<QImage*>(&w.pane().picture()), nullptr);
        EXPECT_EQ(picture.getPixel(50, 50), qRgb(0, 0, 255));
        EXPECT_EQ(picture.getPixel(180, 192), qRgb(255, 0, 0));
        EXPECT_EQ(picture.getPixel(155, 192), qRgb(0, 0, 136));
        EXPECT_EQ(picture.getPixel(207, 200), qRgb(255, 255, 255));
        EXPECT_EQ(picture.getPixel(192, 50), qRgb(0, 0, 0));
        EXPECT_EQ(picture.getPixel(6, 192), qRgb(0, 255, 0));
        EXPECT_EQ(picture.getPixel(20, 192), qRgb(255, 255, 0));
        // Before any Step the screen shows exactly the scene picture, with nothing drawn over it.
        EXPECT_EQ(w.pane().snapshot(), paneView(w.pane().picture()));
    }
}

// The heading is redrawn with every count; drawn on the panel's grey, it
// stays exactly as it first appeared however often that happens.
TEST_F(EmissionWindowTest, TheHeadingLooksTheSameAfterRunAndReset)
{
    // The heading area starts at x 390, the leftmost of the two heading positions, and runs to the
    // client edge, so both headings fit inside it.
    for (const std::string_view key : {lineKey, continuumKey}) {
        auto& w = open(*main, key, 1);
        const QRect heading(390, 170, simframe::simClientWidth - 390, fixedCellHeight);
        const QImage opened = w.snapshot().copy(heading);
        EXPECT_TRUE(showsText(w.snapshot(), key == lineKey ? 406 : 390, 170,
                              key == lineKey ? "** Line Photons **" : "* Continuum Photons *", Qt::TransparentMode));
        // Each round lets the photon in flight leave and then ticks the window so the Run can send
        // its next one.
        ASSERT_TRUE(press(w.runButton()));
        for (int i = 0; i < 5; ++i) {
            flyOut(w.pane());
            tick(w);
        }
        ASSERT_TRUE(press(w.stopButton()));
        // The area must match pixel for pixel, so a heading redrawn in another mode or colour
        // would fail here.
        EXPECT_EQ(w.snapshot().copy(heading), opened) << "after Run";
        ASSERT_TRUE(press(w.resetButton()));
        EXPECT_EQ(w.snapshot().copy(heading), opened) << "after Reset";
    }
}

TEST_F(EmissionWindowTest, AnUntouchedPhotonCrossesOnTheCentreLineAndIsDetected)
{
    // Continuum photons, and three tests in the tube that all fail (draws of 0.5).
    std::uint32_t seed = 0;
    // Tries seeds from 0 upwards; each candidate gets a fresh RandomSource, and the three draws
    // are read in the same order the window will use them.
    for (;; ++seed) {
        support::RandomSource r(seed);
        // Each draw must reach the continuum probability 0.05, so none of the three tests in the
        // tube lets the photon interact.
        if (r.nextReal() >= 0.05L && r.nextReal() >= 0.05L && r.nextReal() >= 0.05L) break;
    }
    auto& w = open(*main, continuumKey, seed);
    ASSERT_TRUE(press(w.stepButton()));
    // The press beeps once; the second beep comes only when the photon leaves, with no interaction
    // in between.
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_EQ(counts(w), (std::vector<QString>{" 15 ", " 1 ", " 0 ", " 0 "}));  // Detected waits for the end
    // The photon is on the screen at the lamp, never in the picture.
    EXPECT_TRUE(photonShown(w.pane(), 12, 192));

    ASSERT_TRUE(press(w.stepButton()));  // ignored while the photon flies
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_EQ(w.session().photonsSent(), 1);

    // The photon moves 20 pixels right per tick from x = 12, so k = 19 puts it at 392 and the next
    // tick at 412.
    for (int k = 1; k <= 19; ++k) {
        ASSERT_TRUE(tick(w.pane())) << k;
        EXPECT_EQ(w.session().pane().photon()->x(), 12 + 20 * k);
        EXPECT_EQ(photonShown(w.pane(), 12 + 20 * k, 192), k < 19) << k;  // x = 392 is beyond the edge
        // The previous position must show the bare scene again, so each tick erases the old photon
        // before drawing the new one.
        EXPECT_FALSE(photonShown(w.pane(), 12 + 20 * (k - 1), 192)) << "not erased " << k;
    }
    ASSERT_TRUE(tick(w.pane()));  // to x = 412: out
    EXPECT_FALSE(ticking(w.pane()));
    EXPECT_EQ(ui().beeps, 2);
    // Exactly three draws were consumed, the same three the seed search checked.
    EXPECT_EQ(main->random.seed(), testing_support::seedAfter(seed, 3));
    EXPECT_EQ(counts(w), (std::vector<QString>{" 15 ", " 1 ", " 1 ", " 0 "}));
    // After the exit nothing of the photon remains on the screen.
    EXPECT_EQ(w.pane().snapshot(), paneView(w.pane().picture()));
}

TEST_F(EmissionWindowTest, TheWindowsFlightsAreTheToolsForTheSameSeed)
{
    struct Case { std::string_view key; PhotonType type; };
    for (const Case c : {Case{lineKey, PhotonType::Line}, Case{continuumKey, PhotonType::Continuum}}) {
        SCOPED_TRACE(c.type == PhotonType::Line ? "line" : "continuum");
        // The same fixed seed is used for both window types.
        constexpr
 std::uint32_t seed = 8086;
        constexpr int photons = 30;
        auto& w = open(*main, c.key, seed);
        const std::vector<sims::EmissionPhotonRecord> seen = testing_support::stepPhotons(w, photons);
        support::RandomSource twin(seed);
        const sims::EmissionRunResult tool = sims::runEmission(twin, c.type, photons);
        // Every record (ticks, interactions, detected flag and end point) must equal the one
        // runEmission produced from the twin source.
        EXPECT_TRUE(seen == tool.photons) << w.title().toStdString();
        EXPECT_EQ(counts(w), (std::vector<QString>{" 15 ", " 30 ", simframe::panelNumber(tool.detected),
                                                       simframe::panelNumber(tool.notDetected)}));
        // Equal seeds show that the window and the tool consumed the same number of draws.
        EXPECT_EQ(main->random.seed(), twin.seed());
        // Closing the window before the next case leaves only one emission window open at a time.
        main->closeSimulation(c.key);
    }
}

TEST_F(EmissionWindowTest, NumberOfPhotonsIsAskedUntilValidOrCancelled)
{
    // The box text is this prefix, the first entered text, and a fixed suffix; for "0" that is "#
    // Entered (=0) is Invalid or Out of Range!".
    const std::string invalid = "# Entered (=";
    struct Case {
        const char* name;
        std::vector<testing_support::InputAnswer> inputs;
        std::vector<QMessageBox::StandardButton> boxAnswers;
        int runCount;
        int errors;
    };
    // A runCount of 15 means "unchanged" and is checked against the count before the choice;
    // "errors" counts both warning boxes and beeps. "1000" is cut to "100", "$1F" reads as 31, a
    // leading blank is accepted but a trailing one is not.
    const Case cases[] = {
        {"one", {{true, "1"}}, {}, 1, 0},
        {"hundred", {{true, "100"}}, {}, 100, 0},
        {"plus sign", {{true, "+9"}}, {}, 9, 0},
        {"leading blank", {{true, " 7"}}, {}, 7, 0},
        {"hexadecimal", {{true, "$1F"}}, {}, 31, 0},
        {"cut to three characters", {{true, "1000"}}, {}, 100, 0},
        {"cancel", {{false, ""}}, {}, 15, 0},
        {"zero, then cancel the box", {{true, "0"}}, {QMessageBox::Cancel}, 15, 1},
        {"101, then again 42", {{true, "101"}, {true, "42"}}, {QMessageBox::Ok}, 42, 1},
        {"-5, letters, trailing blank, cancel", {{true, "-5"}, {true, "abc"}, {true, "7 "}, {false, ""}},
         {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok}, 15, 3},
    };
    // One window serves all cases, so an accepted count carries over into the next case.
    auto& w = open(*main, lineKey, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded boxes, beeps and inputs so each case counts only its own.
        ui().clear();
        // Answers are queued before the menu is chosen, because the input dialog and any error box
        // read them when they open.
        for (const auto& input : c.inputs) answerInput(input.ok, input.text);
        for (const auto a : c.boxAnswers) answer(a);
        const int before = w.session().runCount();
        ASSERT_TRUE(choose(w, menus::runCount));
        EXPECT_EQ(w.session().runCount(), c.runCount == 15 ? before : c.runCount);
        EXPECT_EQ(static_cast<int>(ui().boxes.size()), c.errors);
        EXPECT_EQ(ui().beeps, c.errors);
        EXPECT_EQ(ui().inputs.size(), c.inputs.size());
        // Every case has at least one input, so back() is the last prompt shown.
        EXPECT_EQ(ui().inputs.back().prompt, "Enter Number of Photons for \"Run\" (1..100)");
        if (c.errors) {
            EXPECT_EQ(ui().boxes[0].text, invalid + c.inputs[0].text + ") is Invalid or Out of Range!");
            EXPECT_EQ(ui().boxes[0].caption, "Input Error!");
            EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}));
        }
        // The panel's first value must follow the run count after every outcome, including cancel.
        EXPECT_EQ(w.panelValues()[0].text, simframe::panelNumber(w.session().runCount()));
        // All queued answers must have been consumed, no more and no fewer.
        expectQueuesEmpty();
    }
}

TEST_F(EmissionWindowTest, RunSendsItsPhotonsOneAfterAnotherAndEndsOnTheNextTick)
{
    // A run count of 2, and one stepped photon, so the restart on Run shows as photonsSent going
    // back to 1.
    auto& w = open(*main, lineKey, 5);
    answerInput(true, "2");
    ASSERT_TRUE(choose(w, menus::runCount));
    ASSERT_TRUE(press(w.stepButton()));
    flyOut(w.pane());
    EXPECT_EQ(w.session().photonsSent(), 1);

    ASSERT_TRUE(press(w.runButton()));  // the counts restart, the first photon leaves
    EXPECT_EQ(w.session().photonsSent(), 1);
    EXPECT_EQ(w.session().notDetectedCount(), 0);
    EXPECT_TRUE(ticking(w.pane()));
    EXPECT_FALSE(enabled(w.stepButton()));
    EXPECT_FALSE(enabled(w.runButton()));
    EXPECT_FALSE(enabled(w.resetButton()));
    EXPECT_TRUE(enabled(w.stopButton()));
    // During a Run the first top menu is greyed and the run-count item cannot be chosen.
    EXPECT_TRUE(topGreyed(w, 0));
    EXPECT_FALSE(choose(w, menus::runCount));

    // A window tick while the photon still flies sends nothing.
    ASSERT_TRUE(tick(w));  // the photon still flies: nothing
    EXPECT_EQ(w.session().photonsSent(), 1);
    flyOut(w.pane());
    ASSERT_TRUE(tick(w));
    EXPECT_EQ(w.session().photonsSent(), 2);
    // Two photons sent: the next window tick ends the Run even though the second photon is still
    // flying, and the pane keeps ticking on its own.
    ASSERT_TRUE(tick(w));  // two sent: the Run ends while the photon flies
    EXPECT_FALSE(ticking(w));
    EXPECT_TRUE(ticking(w.pane()));
    EXPECT_TRUE(enabled(w.stepButton()));
    EXPECT_FALSE(enabled(w.stopButton()));
    EXPECT_FALSE(topGreyed(w, 0));
    const int notDetected = w.session().notDetectedCount();
    const auto last = flyOut(w.pane());
    EXPECT_GT(last.ticks, 0);
    // Once the last photon is out, every sent photon is counted as either detected or not
    // detected.
    EXPECT_EQ(w.session().photonsSent() - w.session().detectedCount(), w.session().notDetectedCount());
    EXPECT_GE(w.session().notDetectedCount(), notDetected);

    // Stop ends a Run at once; the photon in flight finishes and is counted.
    ASSERT_TRUE(press(w.runButton()));
    ASSERT_TRUE(press(w.stopButton()));
    EXPECT_FALSE(ticking(w));
    EXPECT_TRUE(ticking(w.pane()));
    flyOut(w.pane());
    EXPECT_EQ(w.session().detectedCount() + w.session().notDetectedCount(), 1);
}

TEST_F(EmissionWindowTest, ResetDuringAFlightLeavesThatPhotonOutOfTheCounts)
{
    // A seed whose first line photon is scattered and not detected.
    std::uint32_t seed = 1;
    // Tries seeds from 1 upwards, asking runEmission whether one line photon from that seed ends
    // undetected.
    for (;; ++seed) {
        support::RandomSource r(seed);
        if (!sims::runEmission(r, PhotonType::Line, 1).photons[0].detected) break;
    }
    auto& w = open(*main, lineKey, seed);
    ASSERT_TRUE(press(w.stepButton()));
    while (w.session().pane().unscattered()) ASSERT_TRUE(tick(w.pane()));
    const sims::EmissionPhoton& p = *w.session().pane().photon();
    EXPECT_EQ(screenPixel(w.pane(), p.x(), p.y()), qRgb(0, 0, 0));  // the black flash marks the point
    // One beep for the press and one for the interaction.
    EXPECT_EQ(ui().beeps, 2);

    // Reset zeroes all counts while the photon is still in flight.
    ASSERT_TRUE(press(w.resetButton()));
    EXPECT_EQ(counts(w), (std::vector<QString>{" 15 ", " 0 ", " 0 ", " 0 "}));
    flyOut(w.pane());
    // The photon finishing after Reset must not change any count.
    EXPECT_EQ(counts(w), (std::vector<QString>{" 15 ", " 0 ", " 0 ", " 0 "}));  // never -1 detected
}

TEST_F(EmissionWindowTest, HelpUsesEachWindowsOwnFileAndQuitClosesAFlyingPane)
{
    // Only the continuum window's help file exists, so the line window reports no help and the
    // continuum window shows no box.
    writeFile("CNSim.hlp", "Continuum help\r\n");
    auto& line = open(*main, lineKey, 1);
    ASSERT_TRUE(choose(line, menus::help));
    EXPECT_EQ(lastBox().text, "No Help Available for this Simulation");
    auto& continuum = open(*main, continuumKey, 1);
    ui().boxes.clear();
    ASSERT_TRUE(choose(continuum, menus::help));
    EXPECT_TRUE(ui().boxes.empty());

    // A photon is left flying in the continuum window, and the Yes answer is queued before Quit
    // asks for confirmation.
    ASSERT_TRUE(press(continuum.stepButton()));
    answer(QMessageBox::Yes);
    ASSERT_TRUE(choose(continuum, menus::quit));
    EXPECT_EQ(lastBox().text, "Finished With Continuum Simulation?");
    EXPECT_EQ(main->simulation(continuumKey), nullptr);
    // Quit removes only the continuum window; the line window stays open.
    EXPECT_NE(main->simulation(lineKey), nullptr);
}
