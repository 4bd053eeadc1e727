/*
 * Drives the flow simulation window the way a user would, through the main-window fixture: it
 * opens and quits windows, presses Run and Stop, chooses menu items, answers queued dialogs and
 * advances the pane one tick at a time with tick(). Results are read back from the window's
 * counts, from panel text drawn at fixed pixel positions, and from pixels of the pane's off-screen
 * picture and on-screen snapshot. Every test starts from the same seed on main->random, so
 * sims::runFlowWalks can replay the window's walks draw for draw. The last test checks
 * simframe::numberField on its own.
 */
#include "app/main_window.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/flow/flow_window.h"
#include "sims/flow/model/headless_flow.h"
#include "simframe/panel_text.h"
#include "ui/pixel_checks.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"
#include "ui/sim_window_driver.h"

#include <QWidget>

#include <optional>

using testing_support::press;
using testing_support::enabled;
using testing_support::tick;
using testing_support::ticking;
using namespace platform;
using app::MainWindow;
using sims::FlowWalkResult;
using sims::FlowAnimation;
using sims::FlowWindow;

namespace {

// Put into main->random by SetUp; the headless comparison builds a RandomSource from the same
// value, so both sides draw the same sequence.
constexpr std::uint32_t seed = 0x2468ACE1u;

// The 5 x 5 cell of a dot at the centre of the pane.
const QRect centreCell(189, 189, 5, 5);

// Red marks the current photon and black a trail mark; in the idle pane yellow is the disc and
// blue the space around it.
constexpr Colour red = qRgb(255, 0, 0), black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);

// The photon's pixel after the latest step.
sims::PixelPoint photonPixel(const FlowAnimation& pane)
{
    // Goes through sims::toPixel so tests probe the pixel the pane draws at; a fresh walk starts
    // at (192, 192), the pane centre.
    return sims::toPixel(pane.walk().photonX(), pane.walk().photonY());
}

// Whether the dot for a photon at pixel p is shown in `image` (its cell starts 3 left and above).
bool dotAt(const QImage& image, sims::PixelPoint p, Colour colour)
{
    // Only two pixels are tested, (x-1, y-1) and (x, y); for the centre photon these are (191,
    // 191) and (192, 192), both inside centreCell's 189..193.
    return isColour(image, p.x - 1, p.y - 1, colour) && isColour(image, p.x, p.y, colour);
}

} // namespace

// Each test gets a new main window from MainWindowFixture, with dialog answers, message boxes and
// beeps recorded in ui().
class FlowWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Seeded after the fixture builds the main window and before any simulation opens, so
        // every test makes the same first draw.
        main->random.setSeed(seed);
    }

    FlowWindow& openFlow()
    {
        main->openSimulation("flow");
        // The cast holds because the "flow" key opens a FlowWindow; simulation() hands back the
        // base SimWindow pointer.
        return static_cast<FlowWindow&>(*main->simulation("flow"));
    }

    static void setLayers(FlowWindow& window, const std::string& text)
    {
        // The answer must be queued before the menu is chosen, since the dialog takes it when it
        // opens. ASSERT_TRUE in a void helper returns only from this helper, not from the calling
        // test.
        answerInput(true, text);
        ASSERT_TRUE(choose(window, menus::layers));
    }

    // A press of Run and the ticks until the photon is out.
    static FlowWalkResult walkToRim(FlowWindow& window)
    {
        EXPECT_TRUE(press(window.runButton()));
        // tick() returns false once the pane no longer ticks, which is after the photon escapes,
        // so the empty loop drains the walk.
        while (tick(window.animation())) {
        }
        const sims::PixelPoint last = photonPixel(window.animation());
        // Fields in FlowWalkResult's order, so a vector of these compares directly with what
        // runFlowWalks returns.
        return {window.counts().interactions, window.counts().percentOut, last.x, last.y};
    }
};

TEST_F(FlowWindowTest, OpensInTheFirstFreeSlotsAndCloseAllEndsThem)
{
    FlowWindow& flow = openFlow();
    main->openSimulation("diffusion");
    auto& diffusion = static_cast<sims::DiffusionWindow&>(*main->simulation("diffusion"));
    EXPECT_EQ(flow.title(), "Solar Energy Flow Simulation");
    EXPECT_EQ(diffusion.title(), "Solar Photon Diffusion Simulation");
    // The second window opens 20 pixels right of and below the first slot at (5, 45).
    EXPECT_EQ(flow.widget()->pos(), QPoint(5, 45));
    EXPECT_EQ(diffusion.widget()->pos(), QPoint(25, 65));
    // The 585 x 385 client holds the 385 x 385 pane at its left edge, leaving 200 pixels for the
    // panel.
    EXPECT_EQ(flow.clientWidth(), 585);
    EXPECT_EQ(flow.clientHeight(), 385);
    EXPECT_EQ(flow.animation().clientWidget()->geometry(), QRect(0, 0, 385, 385));
    EXPECT_EQ(diffusion.animation().clientWidget()->geometry(), QRect(0, 0, 385, 385));
    EXPECT_TRUE(isChecked(*main, menus::simulation("flow")));
    EXPECT_TRUE(isChecked(*main, menus::simulation("diffusion")));

    main->openSimulation("flow");  // already open: the same window
    EXPECT_EQ(main->simulation("flow"), &flow);

    // Queued so the Close All confirmation is answered Yes.
    answer(QMessageBox::Yes);
    trigger(*main, menus::closeAll);
    EXPECT_EQ(main->simulation("flow"), nullptr);
    EXPECT_EQ(main->simulation("diffusion"), nullptr);
    EXPECT_FALSE(isChecked(*main, menus::simulation("flow")));
    EXPECT_FALSE(isChecked(*main, menus::simulation("diffusion")));

    main->openSimulation("diffusion");  // the slots are free again
    // With every window closed, the first slot at (5, 45) goes to whatever opens next.
    EXPECT_EQ(main->simulation("diffusion")->widget()->pos(), QPoint(5, 45));
}

TEST_F(FlowWindowTest, QuitAsksAndClosesOnlyOnYes)
{
    struct Case {
        const char* key;
        const char* question;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"flow", "Finished With Flow Simulation?", QMessageBox::Yes},
        {"flow", "Finished With Flow Simulation?", QMessageBox::No},
        {"diffusion", "Finished With Diffusion Simulation?", QMessageBox::Yes},
        {"diffusion", "Finished With Diffusion Simulation?", QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        main->openSimulation(c.key);
        simframe::SimWindow* window = main->simulation(c.key);
        // A running window is quit so that the No case can check the run goes on.
        ASSERT_TRUE(press(window->runButton()));  // quitting in the middle of a run
        answer(c.answer);
        ASSERT_TRUE(choose(*window, menus::quit));
        EXPECT_EQ(lastBox().text, c.question);
        EXPECT_EQ(lastBox().caption, "** Quit Simulation? **");
        EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No}));
        // On Yes the window is gone; on No it stays, and `window` is still valid for the
        // stop-button check.
        EXPECT_EQ(main->simulation(c.key) == nullptr, c.answer == QMessageBox::Yes);
        if (c.answer == QMessageBox::No) {
            EXPECT_TRUE(enabled(window->stopButton()));  // still running
        }
        EXPECT_TRUE(isChecked(*main, menus::simulation(c.key)));  // only Close All clears it
    }
}

TEST_F(FlowWindowTest, StartsIdleWithTheDefaultDiscAndPanel)
{
    FlowWindow& window = openFlow();
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(enabled(window.stopButton()));
    EXPECT_FALSE(topGreyed(window, 0));
    EXPECT_TRUE(isChecked(window, menus::trailsOff));
    EXPECT_FALSE(isChecked(window, menus::trailsOn));

    const QImage panel = window.snapshot();
    EXPECT_TRUE(showsText(panel, 390, 90, "  # of Layers:", Qt::TransparentMode));
    EXPECT_TRUE(showsText(panel, 390, 110, "  Show Trails:", Qt::TransparentMode));
    EXPECT_TRUE(showsText(panel, 390, 150, "Interactions:", Qt::TransparentMode));
    EXPECT_TRUE(showsText(panel, 390, 170, " Percent Out:", Qt::TransparentMode));
    EXPECT_TRUE(showsText(panel, 517, 90, " 20"));
    EXPECT_TRUE(showsText(panel, 517, 110, " NO  "));
    EXPECT_TRUE(showsText(panel, 509, 150, "     0"));
    EXPECT_TRUE(showsText(panel, 509, 170, "   0"));

    const FlowAnimation& pane = window.animation();
    // With the default 20 layers the disc is 4 x 20 = 80 across, and its left and top are 192 - 40
    // = 152, centring it on the pane.
    EXPECT_EQ(pane.discLeft(), 152);
    EXPECT_EQ(pane.discTop(), 152);
    EXPECT_EQ(pane.discDiameter(), 80);
    EXPECT_TRUE(isColour(pane.picture(), 192, 192, yellow));
    // Row 153 lies just inside the disc's top edge at 152 and row 150 just outside it, so these
    // probes pin that edge.
    EXPECT_TRUE(isColour(pane.picture(), 192, 153, yellow));
    EXPECT_TRUE(isColour(pane.picture(), 192, 150, blue));
    EXPECT_TRUE(isColour(pane.picture(), 0, 0, blue));
    EXPECT_EQ(pane.snapshot(), paneView(pane.picture()));
}

TEST_F(FlowWindowTest, RunWalksToTheRimThenStopsWithASecondBeep)
{
    FlowWindow& window = openFlow();
    FlowAnimation& pane = window.animation();
    ASSERT_TRUE(press(window.runButton()));
    EXPECT_FALSE(enabled(window.runButton()));
    EXPECT_TRUE(enabled(window.stopButton()));
    EXPECT_TRUE(topGreyed(window, 0));
    // While running, choose() refuses both Layers and Trails On.
    EXPECT_FALSE(choose(window, menus::layers));
    EXPECT_FALSE(choose(window, menus::trailsOn));
    EXPECT_TRUE(dotAt(pane.snapshot(), {192, 192}, red));

    ASSERT_TRUE(tick(pane));
    EXPECT_EQ(window.counts().interactions, 1);
    EXPECT_EQ(window.counts().percentOut, 5);  // 2 pixels of a 40-pixel radius
    EXPECT_TRUE(showsText(window.snapshot(), 509, 150, "     1"));
    EXPECT_TRUE(showsText(window.snapshot(), 509, 170, "   5"));

    // Counts the tick already taken, so steps ends equal to the number of ticks that moved the
    // photon.
    int steps = 1;
    while (tick(pane)) {
        ++steps;
        if (pane.running()) {
            // Checked only while the pane runs, since the tick that ends the walk is allowed to
            // beep.
            ASSERT_EQ(ui().beeps, 0) << "beeped before the escape";
        }
    }
    EXPECT_EQ(ui().beeps, 2);  // the pane's stop routine and the Stop action
    EXPECT_EQ(window.counts().interactions, steps);
    EXPECT_GE(window.counts().percentOut, 100);
    // The bound of 105 lets the last step end up to 2 pixels past the 40-pixel radius: 42 / 40 =
    // 105%.
    EXPECT_LE(window.counts().percentOut, 105);
    EXPECT_FALSE(pane.running());
    EXPECT_TRUE(pane.finished());
    // ticking() shows the timer itself has stopped, not only that running() is false.
    EXPECT_FALSE(ticking(pane));
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(enabled(window.stopButton()));
    EXPECT_FALSE(topGreyed(window, 0));

    const QImage panel = window.snapshot();
    // Uses numberField's 5-position layout, so 37 steps would read "    37".
    EXPECT_TRUE(showsText(panel, 509, 150, simframe::numberField(steps, 5)));
    EXPECT_TRUE(showsText(panel, 509, 170, " " + QString::number(window.counts().percentOut)));
    // The escaped photon stays on view, on the screen only.
    EXPECT_TRUE(dotAt(pane.snapshot(), photonPixel(pane), red));
    // Red and black never reach the picture: the escaped dot is drawn on the screen only and
    // trails are off.
    EXPECT_EQ(countColour(pane.picture(), red), 0);
    EXPECT_EQ(countColour(pane.picture(), black), 0);
}

TEST_F(FlowWindowTest, WindowWalksMakeTheSameDrawsAsTheHeadlessRun)
{
    FlowWindow& window = openFlow();
    // Seven layers give a 14-pixel radius (2 x 7) for all four walks; the headless run is asked
    // for the same 7.
    setLayers(window, "7");
    std::vector<FlowWalkResult> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(walkToRim(window));

    support::RandomSource random(seed);
    EXPECT_EQ(shown, sims::runFlowWalks(random, 7, 4));
    // Equal seeds afterwards show the window drew exactly as many numbers as the headless run.
    EXPECT_EQ(main->random.seed(), random.seed());
}

TEST_F(FlowWindowTest, StopLeavesTheWalkOnViewAndRunStartsAfresh)
{
    FlowWindow& window = openFlow();
    FlowAnimation& pane = window.animation();
    press(window.runButton());
    for (int i = 0; i < 6; ++i) tick(pane);
    const sims::PixelPoint stopped = photonPixel(pane);

    ASSERT_TRUE(press(window.stopButton()));
    // Only the Stop action beeps; the photon never left, so no escape beep joins it.
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_FALSE(ticking(pane));
    EXPECT_EQ(window.counts().interactions, 6);
    EXPECT_TRUE(showsText(window.snapshot(), 509, 150, "     6"));
    EXPECT_TRUE(dotAt(pane.snapshot(), stopped, red));
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(topGreyed(window, 0));

    press(window.runButton());
    // Run zeroes the counts and puts the photon back at the centre before any tick.
    EXPECT_EQ(window.counts().interactions, 0);
    EXPECT_EQ(photonPixel(pane), (sims::PixelPoint{192, 192}));
    // The bounds of every red pixel fit the centre cell, so the dot Stop left on view was erased.
    EXPECT_TRUE(centreCell.contains(colourBounds(pane.snapshot(), red)));  // only the new dot
    tick(pane);
    EXPECT_EQ(window.counts().interactions, 1);
}

TEST_F(FlowWindowTest, TrailsMarkEveryPositionUntilRunOrAParameterChange)
{
    FlowWindow& window = openFlow();
    FlowAnimation& pane = window.animation();
    ASSERT_TRUE(choose(window, menus::trailsOn));
    EXPECT_TRUE(isChecked(window, menus::trailsOn));
    EXPECT_FALSE(isChecked(window, menus::trailsOff));
    EXPECT_TRUE(showsText(window.snapshot(), 517, 110, " YES "));

    press(window.runButton());
    // Starts with the centre position drawn before the first tick; each tick then adds the new
    // position.
    std::vector<sims::PixelPoint> visited{photonPixel(pane)};
    while (tick(pane)) visited.push_back(photonPixel(pane));
    for (const sims::PixelPoint p : visited)
        EXPECT_TRUE(dotAt(pane.picture(), p, black)) << p.x << ", " << p.y;
    // With trails on, the picture holds only the black marks, never the red current dot.
    EXPECT_EQ(countColour(pane.picture(), red), 0);

    // Choosing the checked item again still starts over: counts at 0, trail gone.
    ASSERT_TRUE(choose(window, menus::trailsOn));
    EXPECT_EQ(window.counts().interactions, 0);
    EXPECT_EQ(window.counts().percentOut, 0);
    EXPECT_TRUE(showsText(window.snapshot(), 509, 150, "     0"));
    // Choosing the checked item clears the picture, and the screen is repainted to match it.
    EXPECT_EQ(countColour(pane.picture(), black), 0);
    EXPECT_EQ(pane.snapshot(), paneView(pane.picture()));

    press(window.runButton());
    for (int i = 0; i < 5; ++i) tick(pane);
    press(window.stopButton());
    press(window.runButton());  // a new walk wipes the old trail
    EXPECT_TRUE(dotAt(pane.picture(), {192, 192}, black));
    // Run began a new walk: its first mark is at the centre and no black pixel lies outside
    // centreCell.
    EXPECT_TRUE(centreCell.contains(colourBounds(pane.picture(), black)));

    ASSERT_TRUE(press(window.stopButton()));
    ASSERT_TRUE(choose(window, menus::trailsOff));
    EXPECT_TRUE(isChecked(window, menus::trailsOff));
    EXPECT_FALSE(isChecked(window, menus::trailsOn));
    EXPECT_TRUE(showsText(window.snapshot(), 517, 110, " NO  "));
    press(window.runButton());
    for (int i = 0; i < 5; ++i) tick(pane);
    // With trails off, five ticks leave no black in the picture.
    EXPECT_EQ(countColour(pane.picture(), black), 0);
}

TEST_F(FlowWindowTest, LayersDialogTakesIntegersFrom5To80)
{
    FlowWindow& window = openFlow();
    struct Case {
        const char* typed;
        std::optional<int> accepted;
        const char* shownInRefusal;  // the entry as the edit field kept it
    };
    // Refused: letters, 4 and 81 out of range, a trailing blank, an empty entry, and 1234, which
    // the 3-character field cuts to 123. Accepted: the ends 5 and 80, a leading blank, and $14,
    // which yields 20.
    const Case cases[] = {
        {"abc", {}, "abc"}, {"4", {}, "4"},   {"81", {}, "81"},   {"20 ", {}, "20 "}, {"", {}, ""},
        {"1234", {}, "123"}, {"5", 5, nullptr}, {"80", 80, nullptr}, {" 20", 20, nullptr}, {"$14", 20, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        ui().clear();
        // Read per case because the dialog must open on the value the previous case left.
        const int before = window.layers();
        answerInput(true, c.typed);
        // Cancel on the error box ends the dialog; the next test shows that Ok opens it again.
        if (!c.accepted) answer(QMessageBox::Cancel);
        ASSERT_TRUE(choose(window, menus::layers));
        // One dialog only: a refusal answered with Cancel does not ask again.
        ASSERT_EQ(ui().inputs.size(), 1u);
        EXPECT_EQ(ui().inputs[0].owner, &window);
        EXPECT_EQ(ui().inputs[0].caption, "Set # of Layers");
        EXPECT_EQ(ui().inputs[0].prompt, "Enter Number of Layers for Simulation (5 ... 80)");
        EXPECT_EQ(ui().inputs[0].text, std::to_string(before));
        EXPECT_EQ(ui().inputs[0].maxChars, 3);
        if (c.accepted) {
            EXPECT_EQ(window.layers(), *c.accepted);
            EXPECT_TRUE(ui().boxes.empty());
            EXPECT_EQ(ui().beeps, 0);
        } else {
            EXPECT_EQ(window.layers(), before);
            EXPECT_EQ(lastBox().text, std::string("# of Layers (=") + c.shownInRefusal + ") is Invalid or Out of Range!");
            EXPECT_EQ(lastBox().caption, "Input Error!");
            EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}));
            EXPECT_EQ(ui().beeps, 1);
            EXPECT_EQ(lastBox().beepsBefore, 1);  // the beep comes first
        }
        // Whatever the outcome, the disc stays 4 x layers across and the walk radius 2 x layers,
        // e.g. 80 and 40 for 20 layers.
        EXPECT_EQ(window.animation().discDiameter(), 4 * window.layers());
        EXPECT_EQ(window.animation().walk().radiusPx(), 2 * window.layers());
        EXPECT_TRUE(showsText(window.snapshot(), 517, 90, simframe::numberField(window.layers(), 2)));
    }
}

TEST_F(FlowWindowTest, LayersDialogAsksAgainAfterARefusalAndOnlyAChangeStartsOver)
{
    FlowWindow& window = openFlow();
    // Queued in order: 99 is refused, Ok on the error box reopens the dialog, and 5 is taken.
    answerInput(true, "99");
    answer(QMessageBox::Ok);
    answerInput(true, "5");
    ASSERT_TRUE(choose(window, menus::layers));
    ASSERT_EQ(ui().inputs.size(), 2u);
    EXPECT_EQ(ui().inputs[1].text, "99");  // the refused entry, to be corrected
    EXPECT_EQ(window.layers(), 5);
    // Five layers: diameter 4 x 5 = 20 and left 192 - 10 = 182.
    EXPECT_EQ(window.animation().discLeft(), 182);
    EXPECT_EQ(window.animation().discDiameter(), 20);
    EXPECT_TRUE(showsText(window.snapshot(), 517, 90, "  5"));  // covers the old " 20"

    walkToRim(window);
    ASSERT_GT(window.counts().interactions, 0);
    const sims::FlowCounts walked = window.counts();
    // Both images are kept to show that the next two dialogs redraw nothing.
    const QImage shown = window.snapshot(), pane = window.animation().snapshot();
    // Cancel, and the same number again, keep the walk.
    answerInput(false);
    ASSERT_TRUE(choose(window, menus::layers));
    answerInput(true, "5");
    ASSERT_TRUE(choose(window, menus::layers));
    EXPECT_EQ(window.counts().interactions, walked.interactions);
    EXPECT_EQ(window.counts().percentOut, walked.percentOut);
    EXPECT_TRUE(window.animation().finished());
    EXPECT_EQ(window.snapshot(), shown);
    EXPECT_EQ(window.animation().snapshot(), pane);

    // A different value starts over: counts zeroed, walk not finished, no photon dot on screen.
    setLayers(window, "6");
    EXPECT_EQ(window.layers(), 6);
    EXPECT_EQ(window.counts().interactions, 0);
    EXPECT_EQ(window.counts().percentOut, 0);
    EXPECT_FALSE(window.animation().finished());
    EXPECT_EQ(countColour(window.animation().snapshot(), red), 0);
    EXPECT_TRUE(showsText(window.snapshot(), 509, 150, "     0"));

    setLayers(window, "80");
    // At the limit of 80 the diameter is 320 and the left 192 - 160 = 32.
    EXPECT_EQ(window.animation().discLeft(), 32);
    EXPECT_EQ(window.animation().discDiameter(), 320);
}

TEST_F(FlowWindowTest, CoveredPaneShowsItsLastFrameExactly)
{
    FlowWindow& window = openFlow();
    FlowAnimation& pane = window.animation();
    choose(window, menus::trailsOn);
    press(window.runButton());
    for (int i = 0; i < 30; ++i) tick(pane);
    const QImage shown = pane.snapshot();
    const std::uint32_t draws = main->random.seed();
    // invalidate() forces a repaint; the snapshot must come back pixel for pixel from the stored
    // frame.
    pane.invalidate();
    EXPECT_EQ(pane.snapshot(), shown);
    EXPECT_EQ(main->random.seed(), draws);  // repainting takes no step
    EXPECT_EQ(window.counts().interactions, 30);

    while (tick(pane)) {
    }
    // After the escape the dot lives only on the screen, so the repaint must still restore it.
    const QImage escaped = pane.snapshot();
    pane.invalidate();
    EXPECT_EQ(pane.snapshot(), escaped);
}

// numberField writes one blank per position the digits leave unfilled plus one more: 7 in 5
// positions gives 4 + 1 blanks then "7"; 123456 in 5 gives one blank and all six digits, nothing
// cut.
TEST(PanelNumber, BlanksForUnfilledPositionsAndOneMore)
{
    struct Case {
        int value, positions;
        const char* text;
    };
    const Case cases[] = {
        {7, 5, "     7"}, {12345, 5, " 12345"}, {123456, 5, " 123456"}, {5, 2, "  5"},
        {20, 2, " 20"},   {0, 3, "   0"},       {100, 3, " 100"},      {1000, 4, " 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.positions) + " positions");
        EXPECT_EQ(simframe::numberField(c.value, c.positions), c.text) << c.value;
    }
}
