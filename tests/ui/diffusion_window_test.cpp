/*
 * Drives the photon diffusion window through its Run and Stop buttons, its parameter menus and a
 * ticked animation pane, and checks the panel, buttons and graph against the model. Expected
 * values come from the same model run on its own. crossingTicks replays one pulse from a seed and
 * records when each photon crossed the rim, and runDiffusionPulse gives a whole run to compare
 * with what the window shows. SetUp seeds the main window's random source, so a window's first
 * pulse draws from that seed. Screen checks read snapshots at fixed pixel positions and colours.
 */
#include "app/main_window.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/diffusion/model/headless_diffusion.h"
#include "sims/diffusion/percent_field.h"
#include "simframe/panel_text.h"
#include "ui/pixel_checks.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"
#include "ui/sim_window_driver.h"

#include <algorithm>
#include <numeric>
#include <optional>

using testing_support::press;
using testing_support::enabled;
using testing_support::tick;
using testing_support::ticking;
using namespace platform;
using app::MainWindow;
using sims::DiffusionPulse;
using sims::DiffusionRun;
using sims::DiffusionTally;
using sims::DiffusionAnimation;
using sims::DiffusionWindow;

namespace {

constexpr std::uint32_t seed = 0x13579BDFu;
constexpr Colour red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), yellow = qRgb(255, 255, 0),
                   darkGrey = qRgb(128, 128, 128);
// Interval i of the curve sits at x = 396 + 3 × i inside this rectangle, and the graph's zero line
// is y = 335.
const QRect graphArea(396, 230, 180, 120);

// The tick in which each photon of a pulse reached the rim, from the model
// run on its own with the same draws.
std::vector<int> crossingTicks(std::uint32_t from, int layers, int photons)
{
    // The pulse gets a random source of its own, so the main window's draws are untouched. It is
    // ticked until it finishes, and each rim crossing stores the tick count at that move under the
    // photon's index.
    support::RandomSource random(from);
    DiffusionPulse pulse(layers, photons);
    pulse.start();
    std::vector<int> crossed(static_cast<std::size_t>(photons), 0);
    while (!pulse.finished())
        pulse.tick(
            random,
            [&](const sims::PhotonMove& m) {
                // A photon that crosses in tick 3 records 3, and the window counts it as escaped
                // from tick 4 onwards.
                if (m.crossedRim) crossed[static_cast<std::size_t>(m.index)] = pulse.tickCount();
            },
            [](const sims::DiffusionTick&) {});
    return crossed;
}

// A photon-array heap that can be told to refuse.
struct Heap {
    bool refuse = false;
    int requests = 0;
    // The lambda keeps this, so the Heap must outlive any window given the allocator. refuse can
    // be flipped between requests, and requests counts refused calls too.
    sims::PhotonArrayAllocator allocator()
    {
        return [this](std::size_t count) {
            ++requests;
            return refuse ? nullptr : sims::allocatePhotonArray(count);
        };
    }
};

} // namespace

class DiffusionWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The seed is set before any simulation opens, so the window's first Run draws from seed,
        // which is what crossingTicks(seed, …) assumes.
        main->random.setSeed(seed);
    }

    DiffusionWindow& openDiffusion()
    {
        main->openSimulation("diffusion");
        // Relies on the simulation opened under "diffusion" being a DiffusionWindow.
        return static_cast<DiffusionWindow&>(*main->simulation("diffusion"));
    }

    static void enter(DiffusionWindow& window, const MenuPath& item, const std::string& text)
    {
        // The answer is queued before choose opens the input dialog. A failed ASSERT here returns
        // from enter only, so the calling test goes on.
        answerInput(true, text);
        ASSERT_TRUE(choose(window, item));
    }

    // A press of Run and the ticks until the pulse has ended.
    static void runPulse(DiffusionWindow& window)
    {
        ASSERT_TRUE(press(window.runButton()));
        // tick returns false once the pulse has ended, so the loop leaves it finished.
        while (tick(window.animation())) {
        }
    }

    static DiffusionRun shownRun(const DiffusionWindow& w)
    {
        const DiffusionTally& t = w.tally();
        // The fields are in the order DiffusionRun takes them, so the window's run compares with
        // == against runDiffusionPulse's result.
        return {w.layers(), w.pulsePhotons(), t.ticksPerInterval(), t.photonsPerScale(), t.pixelsPerPhoton(),
                t.interactions(), t.escaped(), t.escapeCounts()};
    }
};

TEST_F(DiffusionWindowTest, StartsIdleWithTheDefaultPanelAndAnEmptyGraph)
{
    DiffusionWindow& window = openDiffusion();
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(enabled(window.stopButton()));
    EXPECT_FALSE(topGreyed(window, 0));
    // At the default 20 layers the radius is 2 pixels per layer, 40, so the disc is 80 across.
    EXPECT_EQ(window.animation().discDiameter(), 80);

    const QImage panel = window.snapshot();
    const struct {
        int x, y;
        const char* text;
    } labels[] = {
        {390, 90, "  # of Layers:"}, {390, 110, "Pulse Photons:"}, {390, 150, "Interactions:"},
        {390, 170, "   # Escaped:"}, {390, 190, "   % Escaped:"},  {415, 210, "Escaping Photons"},
        {470, 355, "Time ->"},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        EXPECT_TRUE(showsText(panel, l.x, l.y, l.text, Qt::TransparentMode));
    }
    EXPECT_TRUE(showsText(panel, 517, 90, " 20"));
    EXPECT_TRUE(showsText(panel, 517, 110, "  100"));
    EXPECT_TRUE(showsText(panel, 509, 150, "     0"));
    EXPECT_TRUE(showsText(panel, 509, 170, "    0"));
    EXPECT_TRUE(showsText(panel, 509, 190, "   0.0"));

    EXPECT_TRUE(isColour(panel, 400, 240, darkGrey));
    EXPECT_TRUE(isColour(panel, 400, 335, green));   // the zero line
    // At 3 pixels per interval, interval 12 sits at x = 396 + 36 = 432.
    EXPECT_TRUE(isColour(panel, 432, 240, yellow));  // the marker at 12 intervals
    EXPECT_EQ(countColour(panel, red, graphArea), 0);
}

TEST_F(DiffusionWindowTest, EscapesCountFromTheTickAfterTheCrossingAndALastTickMovesNothing)
{
    DiffusionWindow& window = openDiffusion();
    enter(window, menus::layers, "5");
    enter(window, menus::pulsePhotons, "12");
    // Computed before Run, from the same seed the window's first pulse draws from.
    const std::vector<int> crossed = crossingTicks(seed, 5, 12);
    const int lastCrossing = *std::max_element(crossed.begin(), crossed.end());

    DiffusionAnimation& pane = window.animation();
    ASSERT_TRUE(press(window.runButton()));
    EXPECT_FALSE(enabled(window.runButton()));
    EXPECT_TRUE(enabled(window.stopButton()));
    EXPECT_TRUE(topGreyed(window, 0));
    EXPECT_FALSE(choose(window, menus::pulsePhotons));
    int ticks = 0;
    while (tick(pane)) {
        ++ticks;
        SCOPED_TRACE("tick " + std::to_string(ticks));
        // Escapes counted so far are those whose crossing tick is below the ticks done, so a
        // crossing in tick 3 counts from tick 4.
        const auto before = static_cast<int>(std::count_if(crossed.begin(), crossed.end(), [&](int c) { return c < ticks; }));
        ASSERT_EQ(window.tally().interactions(), ticks);
        ASSERT_EQ(window.tally().escaped(), before);
        // With 12 photons, 3 escapes give 3 × 100 / 12 = 25 percent.
        EXPECT_FLOAT_EQ(window.tally().percentEscaped(), static_cast<float>(before * 100.0L / 12));
        // The pane keeps ticking up to the last crossing. On the tick after it, the pane stops and
        // the window beeps twice.
        ASSERT_EQ(ticking(pane), ticks <= lastCrossing);
        ASSERT_EQ(ui().beeps, ticks <= lastCrossing ? 0 : 2);
    }
    // The one extra tick after the last crossing moves no photon but counts the last escapes.
    EXPECT_EQ(ticks, lastCrossing + 1);
    EXPECT_EQ(window.tally().escaped(), 12);
    EXPECT_TRUE(pane.finished());
    EXPECT_FALSE(pane.running());
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(enabled(window.stopButton()));
    EXPECT_FALSE(topGreyed(window, 0));

    const QImage panel = window.snapshot();
    EXPECT_TRUE(showsText(panel, 517, 90, "  5"));
    EXPECT_TRUE(showsText(panel, 517, 110, "   12"));
    EXPECT_TRUE(showsText(panel, 509, 150, simframe::numberField(ticks, 5)));
    EXPECT_TRUE(showsText(panel, 509, 170, "   12"));
    EXPECT_TRUE(showsText(panel, 509, 190, " 100.0"));
}

TEST_F(DiffusionWindowTest, IntervalsCountEscapesByTheirCrossingTime)
{
    DiffusionWindow& window = openDiffusion();
    enter(window, menus::layers, "5");
    enter(window, menus::pulsePhotons, "40");
    runPulse(window);

    // An escape counted from tick t + 1 belongs to the interval of tick t.
    const int perInterval = window.tally().ticksPerInterval();
    // With 5 layers each interval is 2 ticks, so a crossing in tick 5 falls in interval 2.
    // Crossings past the last interval stay in the last one.
    ASSERT_EQ(perInterval, 2);
    DiffusionTally::EscapeCounts expected{};
    for (const int c : crossingTicks(seed, 5, 40))
        ++expected[static_cast<std::size_t>(std::min(c / perInterval, DiffusionTally::lastInterval))];
    EXPECT_EQ(window.tally().escapeCounts(), expected);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0), 40);
}

TEST_F(DiffusionWindowTest, WindowPulsesMakeTheSameDrawsAsTheHeadlessRun)
{
    struct Case {
        const char* layers;
        const char* photons;
    };
    for (const Case c : {Case{"5", "12"}, Case{"20", "100"}, Case{"9", "5"}}) {
        SCOPED_TRACE(std::string(c.layers) + " layers, " + c.photons + " photons");
        DiffusionWindow& window = openDiffusion();
        enter(window, menus::layers, c.layers);
        enter(window, menus::pulsePhotons, c.photons);
        // This is the seed before this pulse; after the first case it has moved on from the
        // fixture's seed through the earlier pulses' draws.
        const std::uint32_t start = main->random.seed();
        runPulse(window);

        support::RandomSource random(start);
        EXPECT_EQ(shownRun(window), sims::runDiffusionPulse(random, std::stoi(c.layers), std::stoi(c.photons)));
        // Equal seeds afterwards mean the window made as many draws as the model run on its own.
        EXPECT_EQ(main->random.seed(), random.seed());
    }
}

TEST_F(DiffusionWindowTest, GraphGrowsBySegmentsEndsAtZeroAndIsRedrawnWholeAtPaints)
{
    // Pulses whose final tick opens a new interval, and whose final tick does not.
    for (const bool finalTickOpensAnInterval : {true, false}) {
        SCOPED_TRACE(finalTickOpensAnInterval ? "final tick opens an interval" : "final tick within an interval");
        std::uint32_t chosen = 0;
        // Searches seeds for a 5-layer, 12-photon run with the wanted kind of final tick and fewer
        // than 100 ticks.
        for (std::uint32_t s = 1; s < 200 && !chosen; ++s) {
            support::RandomSource random(s);
            const auto run = sims::runDiffusionPulse(random, 5, 12);
            // With 2 ticks per interval, a 38-tick run counts as its final tick opening an
            // interval, and a 37-tick run does not.
            if ((run->ticks % run->ticksPerInterval == 0) == finalTickOpensAnInterval && run->ticks < 100) chosen = s;
        }
        ASSERT_NE(chosen, 0u);
        main->random.setSeed(chosen);
        DiffusionWindow& window = openDiffusion();
        enter(window, menus::layers, "5");
        enter(window, menus::pulsePhotons, "12");
        ASSERT_TRUE(press(window.runButton()));
        while (window.tally().currentInterval() < 2) tick(window.animation());
        EXPECT_GT(countColour(window.snapshot(), red, graphArea), 0);  // the first segment
        while (tick(window.animation())) {
        }

        const DiffusionTally& tally = window.tally();
        const int ppp = tally.pixelsPerPhoton();
        // With 12 photons the graph uses 20 pixels per photon.
        ASSERT_EQ(ppp, 20);
        // The last count stored, then the closing zero.
        int last = DiffusionTally::lastInterval;
        while (last > 0 && tally.escapeCounts()[static_cast<std::size_t>(last)] == 0) --last;
        // The curve drops to zero one interval past the last stored count. Counts ending at
        // interval 7 put the zero at interval 8, which is x = 396 + 24 = 420.
        const int zero = last + 1;
        const QImage built = window.snapshot();
        window.invalidate();
        const QImage painted = window.snapshot();
        for (int i = 1; i < zero; ++i) {  // the corners of the curve
            // Each corner sits 20 pixels above the zero line per photon, so 3 escapes give y = 335
            // − 60 = 275. Each corner is looked for in a 3 × 3 box about x = 396 + 3i.
            const int y = 335 - tally.escapeCounts()[static_cast<std::size_t>(i)] * ppp;
            EXPECT_GT(countColour(painted, red, QRect(396 + 3 * i - 1, y - 1, 3, 3)), 0) << "interval " << i;
        }
        EXPECT_GT(countColour(painted, red, QRect(396 + 3 * zero - 1, 332, 3, 4)), 0) << "no drop to zero";
        // Nothing is red from two pixels past the zero's column to the right.
        EXPECT_EQ(countColour(painted, red, QRect(396 + 3 * zero + 2, 0, 100, 385)), 0) << "drawn beyond the zero";
        // Segment by segment or all at once, the same curve but for the first point's column.
        const QRect right(397, 0, 188, 385);
        // The curve drawn segment by segment while ticking must match the one repainted after
        // invalidate, from x = 397 onwards.
        EXPECT_EQ(built.copy(right), painted.copy(right));
        main->closeSimulation(2);
    }
}

TEST_F(DiffusionWindowTest, StopKeepsTheCountsAndRunStartsAFreshPulse)
{
    DiffusionWindow& window = openDiffusion();
    DiffusionAnimation& pane = window.animation();
    ASSERT_TRUE(press(window.runButton()));
    // At the default 20 layers an interval is 33 ticks, so 80 ticks end inside interval 2, which
    // spans ticks 66 to 98.
    for (int i = 0; i < 80; ++i) tick(pane);  // into interval 2 of 33 ticks
    const int escaped = window.tally().escaped();
    ASSERT_TRUE(press(window.stopButton()));
    // Stop beeps once and leaves the pulse where it is, without ticking.
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_FALSE(ticking(pane));
    EXPECT_EQ(window.tally().interactions(), 80);
    EXPECT_EQ(window.tally().escaped(), escaped);
    EXPECT_EQ(window.tally().escapeCounts()[2], 0);  // the interval in progress is not stored
    EXPECT_TRUE(showsText(window.snapshot(), 509, 150, "    80"));
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(topGreyed(window, 0));

    // Run after Stop starts over: counts, curve and tick count are reset before any tick.
    ASSERT_TRUE(press(window.runButton()));
    EXPECT_EQ(window.tally().interactions(), 0);
    EXPECT_EQ(window.tally().escapeCounts(), DiffusionTally::EscapeCounts{});
    EXPECT_EQ(countColour(window.snapshot(), red, graphArea), 0);  // the old curve is wiped
    EXPECT_EQ(pane.pulse().tickCount(), 0);
    tick(pane);
    EXPECT_EQ(window.tally().interactions(), 1);
    EXPECT_EQ(window.tally().escaped(), 0);
}

TEST_F(DiffusionWindowTest, ParameterDialogsTakeTheirRangesAndStartOverOnlyOnAChange)
{
    DiffusionWindow& window = openDiffusion();
    struct Case {
        MenuPath item;
        const char* typed;  // nullptr: Cancel in the input dialog
        std::optional<int> accepted;
        const char* refusal;
    };
    // Photons take 5 to 1000 and layers 5 to 80. The photons field holds 5 characters, so a typed
    // 123456 arrives as 12345 and is refused as such.
    const Case cases[] = {
        {menus::pulsePhotons, "4", {}, "# of Photons (=4) is Invalid or Out of Range!"},
        {menus::pulsePhotons, "1001", {}, "# of Photons (=1001) is Invalid or Out of Range!"},
        {menus::pulsePhotons, "", {}, "# of Photons (=) is Invalid or Out of Range!"},
        {menus::pulsePhotons, "abc", {}, "# of Photons (=abc) is Invalid or Out of Range!"},
        {menus::pulsePhotons, "123456", {}, "# of Photons (=12345) is Invalid or Out of Range!"},
        {menus::pulsePhotons, nullptr, {}, nullptr},
        {menus::pulsePhotons, "5", 5, nullptr},
        {menus::pulsePhotons, "5", 5, nullptr},  // the same number again
        {menus::pulsePhotons, "1000", 1000, nullptr},
        {menus::layers, "81", {}, "# of Layers (=81) is Invalid or Out of Range!"},
        {menus::layers, nullptr, {}, nullptr},
        {menus::layers, "20", 20, nullptr},
        {menus::layers, "$A", 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + (c.typed ? c.typed : "(Cancel)") + "\"");
        // Each case starts from a finished pulse with its curve, so it shows whether the results
        // survive the dialog.
        runPulse(window);  // a finished pulse with its curve
        ui().clear();
        const int photons = window.pulsePhotons(), layers = window.layers();
        const DiffusionRun before = shownRun(window);
        const QImage shownBefore = window.snapshot();
        // Queues the input dialog's answer and, where a refusal is expected, Cancel for the error
        // box, all before the menu is chosen.
        answerInput(c.typed != nullptr, c.typed ? c.typed : "");
        if (c.refusal) answer(QMessageBox::Cancel);
        ASSERT_TRUE(choose(window, c.item));
        const bool photonsDialog = c.item == menus::pulsePhotons;
        ASSERT_EQ(ui().inputs.size(), 1u);
        EXPECT_EQ(ui().inputs[0].caption, photonsDialog ? "Set # of Photons" : "Set # of Layers");
        EXPECT_EQ(ui().inputs[0].prompt, photonsDialog ? "Enter Number of Photons for Pulse (5 ... 1000)"
                                                       : "Enter Number of Layers for Simulation (5 ... 80)");
        EXPECT_EQ(ui().inputs[0].text, std::to_string(photonsDialog ? photons : layers));
        EXPECT_EQ(ui().inputs[0].maxChars, photonsDialog ? 5 : 3);
        if (c.accepted) {
            EXPECT_EQ(photonsDialog ? window.pulsePhotons() : window.layers(), *c.accepted);
            EXPECT_TRUE(ui().boxes.empty());
        } else {
            EXPECT_EQ(window.pulsePhotons(), photons);
            EXPECT_EQ(window.layers(), layers);
        }
        if (c.refusal) {
            EXPECT_EQ(lastBox().text, c.refusal);
            EXPECT_EQ(lastBox().caption, "Input Error!");
            EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}));
            // A refusal beeps once before its box appears.
            EXPECT_EQ(lastBox().beepsBefore, 1);
        }
        EXPECT_EQ(window.animation().pulse().photonCount(), window.pulsePhotons());
        // The pane's pulse follows the window's values: 20 layers give a 40-pixel radius.
        EXPECT_EQ(window.animation().pulse().radiusPx(), 2 * window.layers());
        // Typing the number already set counts as no change. Like Cancel or a refusal, it keeps
        // the finished pulse.
        const bool changed = window.pulsePhotons() != photons || window.layers() != layers;
        if (!changed) {
            // The student's results stay: counts, graph, panel and pane.
            EXPECT_TRUE(window.animation().finished());
            EXPECT_EQ(shownRun(window), before);
            EXPECT_EQ(window.snapshot(), shownBefore);
            EXPECT_GT(countColour(window.snapshot(), red, graphArea), 0);
            continue;
        }
        // A change starts over: a fresh pulse, zero counts, the new photon count in its field and
        // no curve.
        EXPECT_FALSE(window.animation().finished());
        EXPECT_EQ(window.tally().interactions(), 0);
        EXPECT_EQ(window.tally().escapeCounts(), DiffusionTally::EscapeCounts{});
        const QImage panel = window.snapshot();
        EXPECT_TRUE(showsText(panel, 517, 110, simframe::numberField(window.pulsePhotons(), 4)));
        EXPECT_TRUE(showsText(panel, 509, 150, "     0"));
        EXPECT_EQ(countColour(panel, red, graphArea), 0);
    }
}

TEST_F(DiffusionWindowTest, WithoutPhotonArraysRunSaysSoAndStaysReady)
{
    const std::string text = "Cannot Allocate Photon Arrays.\nReduce the Number of Photons.";
    Heap heap;
    heap.refuse = true;
    // heap is declared before window, so it outlives the allocator's lambda.
    DiffusionWindow window(*main, "Solar Photon Diffusion Simulation", heap.allocator());
    window.create();
    ASSERT_EQ(ui().boxes.size(), 1u);  // at the pane's construction, before it has a window
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(lastBox().text, text);
    EXPECT_EQ(lastBox().caption, "** Out of Heap Space! **");
    EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Critical, QMessageBox::Ok}));

    ASSERT_TRUE(press(window.runButton()));
    ASSERT_EQ(ui().boxes.size(), 2u);  // once for the Run
    // The box at Run is owned by the pane. Run then leaves the window idle and makes no beep.
    EXPECT_EQ(lastBox().owner, &window.animation());
    EXPECT_EQ(lastBox().text, text);
    EXPECT_FALSE(window.animation().running());
    EXPECT_FALSE(ticking(window.animation()));
    EXPECT_TRUE(enabled(window.runButton()));
    EXPECT_FALSE(enabled(window.stopButton()));
    EXPECT_FALSE(topGreyed(window, 0));
    EXPECT_EQ(ui().beeps, 0);

    heap.refuse = false;  // fewer photons, say: the next Run gets its arrays
    enter(window, menus::pulsePhotons, "50");
    // Entering a photon count brings no box once arrays are given.
    EXPECT_EQ(ui().boxes.size(), 2u);
    ASSERT_TRUE(press(window.runButton()));
    EXPECT_TRUE(window.animation().running());
    EXPECT_TRUE(enabled(window.stopButton()));
    EXPECT_TRUE(tick(window.animation()));
    EXPECT_EQ(window.tally().interactions(), 1);

    press(window.stopButton());
    heap.refuse = true;
    enter(window, menus::layers, "30");
    EXPECT_EQ(ui().boxes.size(), 3u);  // a dialog's new arrays refused too
    // The new layer count is taken even though its arrays were refused.
    EXPECT_EQ(window.layers(), 30);
}

TEST_F(DiffusionWindowTest, CoveredPaneShowsItsLastFrameExactly)
{
    DiffusionWindow& window = openDiffusion();
    DiffusionAnimation& pane = window.animation();
    press(window.runButton());
    for (int i = 0; i < 40; ++i) tick(pane);
    const QImage shown = pane.snapshot();
    EXPECT_GT(countColour(shown, red), 0);
    const std::uint32_t draws = main->random.seed();
    // Repainting a covered pane must reproduce the frame exactly and make no draws from the random
    // source.
    pane.invalidate();
    EXPECT_EQ(pane.snapshot(), shown);
    EXPECT_EQ(main->random.seed(), draws);
}

TEST(PercentField, OneDecimalAfterThreePositions)
{
    const struct {
        float percent;
        const char* text;
    } cases[] = {{0.0f, "   0.0"}, {5.0f, "   5.0"}, {100.0f / 3, "  33.3"}, {100.0f, " 100.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " percent");
        // Six characters with one decimal, so 100 / 3 shows as 33.3 after two spaces.
        EXPECT_EQ(sims::percentField(c.percent), c.text) << c.percent;
    }
}
