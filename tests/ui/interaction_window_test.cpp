/*
 * Drives the photon/atom interaction window through the main-window fixture and checks it against
 * both the model it shows and the sims::runInteraction tool. open() starts a window from a given
 * seed and paints it once; flyPhoton() ticks the pane until the photon leaves and returns how many
 * ticks that took. Tests then compare the panel's value strings, the session's counters and
 * photon, and pixels of the pane's picture and screen snapshot. Dots, atoms and photons all draw
 * from main->random, so equal seeds at the end show the window drew exactly as many numbers as the
 * tool.
 */
#include "core/forced_draws.h"
#include "sims/interaction/interaction_window.h"
#include "sims/interaction/model/interaction_run.h"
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
using sims::ViewScale;
using simframe::PanelText;
using sims::InteractionWindow;
using testing_support::flyOut;
using testing_support::openSimulation;

namespace {

// Used both to open and to close the window, so the tool comparison can reopen it for each case.
constexpr std::string_view interactionKey = "interaction";

// Opens the window and lets its first paint happen, as it would on the screen.
InteractionWindow& open(app::MainWindow& main, std::uint32_t seed)
{
    auto& w = openSimulation<InteractionWindow>(main, interactionKey, seed);
    // Painting here means picture() already holds the dots when the first pixel check reads it.
    w.updateWindow();
    w.pane().updateWindow();
    return w;
}

Colour pixel(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    // Rebuilt from red, green and blue so the result is opaque and compares equal to qRgb
    // constants whatever the image's alpha.
    return qRgb(c.red(), c.green(), c.blue());
}

// The panel's six values: type, view, Photons Sent, Scattered, Interactions, Max.
std::vector<QString> values(const InteractionWindow& w)
{
    std::vector<QString> texts;
    // Keeps only the strings, so tests need not repeat each value's position.
    for (const PanelText& t : w.panelValues()) texts.push_back(t.text);
    return texts;
}

// The tick count is the first field of the tool's per-photon record.
int flyPhoton(InteractionWindow& w) { return flyOut(w.pane()).ticks; }

} // namespace

using InteractionWindowTest = MainWindowFixture;

TEST_F(InteractionWindowTest, OpensOnFiveHundredDotsWithLinePhotons)
{
    auto& w = open(*main, 99);
    EXPECT_EQ(w.title(), "Photon/Atom Interaction Simulation");
    EXPECT_EQ(w.simName(), "Interaction");
    EXPECT_TRUE(isChecked(w, menus::largeScale));
    EXPECT_TRUE(isChecked(w, menus::linePhotons));
    EXPECT_FALSE(isChecked(w, menus::closeUp));
    EXPECT_FALSE(isChecked(w, menus::continuumPhotons));
    for (const QPushButton* button : {w.stepButton(), w.runButton(), w.stopButton(), w.resetButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    }
    // Large scale with line photons uses 0.2; close-up gives 0.9 and continuum 0.005 in later
    // tests.
    EXPECT_EQ(w.session().pane().interactionProbability(), 0.2L);
    // Each of the 500 dots takes two draws, so opening uses 1000.
    EXPECT_EQ(main->random.seed(), testing_support::seedAfter(99, 1000));  // x and y of each dot
    EXPECT_EQ(w.panelValues(), (std::vector<PanelText>{{500, 90, "  Line   "},
                                                       {440, 110, " Large Scale "},
                                                       {517, 150, " 0 "},
                                                       {517, 170, " 0 "},
                                                       {517, 190, " 0 "},
                                                       {517, 210, " 0 "}}));
    EXPECT_EQ(w.shownLabels(), (std::vector<PanelText>{{390, 90, "Photon Type:", true, false, 12},
                                                       {390, 110, "View:", true, false, 5},
                                                       {390, 150, "Photons Sent:", true, false, 13},
                                                       {414, 170, "Scattered:", true, false, 13},
                                                       {390, 190, "Interactions:", true, false, 13},
                                                       {390, 210, "Max    \"    :", true, false, 13}}));

    // Each dot's 15 x 15 image is ORed in from (x - 8, y - 8), its disc
    // around (x - 1, y - 1); outside the images the pane stays black.
    const QImage& picture = w.pane().picture();
    ASSERT_EQ(w.session().pane().dots().size(), 500u);
    // Marks each pixel some dot's image reaches: rows and columns d - 8 through d + 6, 15 of each,
    // clipped to the 385-pixel pane.
    std::vector<bool> covered(385 * 385, false);
    for (const sims::PanePoint& d : w.session().pane().dots()) {
        for (int y = std::max(d.y - 8, 0); y < std::min(d.y + 7, 385); ++y)
            for (int x = std::max(d.x - 8, 0); x < std::min(d.x + 7, 385); ++x) covered[y * 385 + x] = true;
        // A dot on row or column 0 has its disc centre off the pane, so it is not probed.
        if (d.x < 1 || d.y < 1) continue;
        const Colour c = pixel(picture, d.x - 1, d.y - 1);
        // Only red and blue must be full, since ORing an overlapping image can set green as well.
        EXPECT_TRUE(qRed(c) == 255 && qBlue(c) == 255) << d.x << "," << d.y;
    }
    int strays = 0;
    for (int y = 0; y < 385; ++y)
        for (int x = 0; x < 385; ++x) strays += !covered[y * 385 + x] && pixel(picture, x, y) != qRgb(0, 0, 0);
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(w.pane().snapshot(), paneView(picture));
}

TEST_F(InteractionWindowTest, CloseUpMakesFifteenAtomsThatHoldAndReleaseThePhoton)
{
    auto& w = open(*main, 2718);
    ASSERT_TRUE(press(w.stepButton()));
    EXPECT_TRUE(choose(w, menus::largeScale));  // already shown: nothing changes
    EXPECT_TRUE(ticking(w.pane()));
    EXPECT_EQ(w.session().photonsSent(), 1);

    ASSERT_TRUE(choose(w, menus::closeUp));  // the photon in flight goes with the old pane
    EXPECT_TRUE(isChecked(w, menus::closeUp));
    EXPECT_FALSE(isChecked(w, menus::largeScale));
    EXPECT_TRUE(isChecked(w, menus::linePhotons));
    EXPECT_EQ(w.session().pane().interactionProbability(), 0.9L);
    // The new pane has no photon, so it stops ticking and every counter reads 0.
    EXPECT_FALSE(ticking(w.pane()));
    EXPECT_EQ(values(w), (std::vector<QString>{"  Line   ", "  Close-Up   ", " 0 ", " 0 ", " 0 ", " 0 "}));
    w.pane().updateWindow();
    const auto& atoms = w.session().pane().atoms();
    ASSERT_EQ(atoms.size(), 15u);
    // Each atom's centre pixel is magenta before any photon arrives.
    for (const auto& a : atoms) EXPECT_EQ(pixel(w.pane().picture(), a.x, a.y), qRgb(255, 0, 255));

    // Photons until one is held by an atom: excited on the screen for three
    // ticks, then normal again as the photon leaves its centre.
    for (int i = 0; i < 200 && w.session().pane().excitedTicks() == 0; ++i) {
        if (w.session().pane().idle()) {
            ASSERT_TRUE(press(w.stepButton()));
        }
        ASSERT_TRUE(tick(w.pane()));
    }
    ASSERT_EQ(w.session().pane().excitedTicks(), 3);
    const sims::EmissionPhoton& p = *w.session().pane().photon();
    const sims::PanePoint* hit = nullptr;
    for (const auto& a : atoms)
        if ((p.x() - a.x) * (p.x() - a.x) + (p.y() - a.y) * (p.y() - a.y) < 18 * 18) hit = &a;
    ASSERT_NE(hit, nullptr);
    // Two held ticks: the atom shows red and the photon does not move in x.
    for (int held = 0; held < 2; ++held) {
        EXPECT_EQ(pixel(w.pane().snapshot(), hit->x, hit->y), qRgb(255, 0, 0)) << held;
        ASSERT_TRUE(tick(w.pane()));
        EXPECT_EQ(p.x(), w.session().pane().photon()->x());
    }
    const int beeps = ui().beeps;
    ASSERT_TRUE(tick(w.pane()));  // the re-emission
    EXPECT_EQ(ui().beeps, beeps + 1);
    EXPECT_EQ(pixel(w.pane().snapshot(), hit->x, hit->y), qRgb(255, 0, 255));
    // Re-emission starts the photon from the atom's centre.
    EXPECT_EQ(w.session().pane().photon()->x(), hit->x);
    EXPECT_EQ(w.session().pane().photon()->y(), hit->y);
    flyPhoton(w);
    // Once the photon is gone, the screen shows exactly the picture.
    EXPECT_EQ(w.pane().snapshot(), paneView(w.pane().picture()));
}

TEST_F(InteractionWindowTest, PanelCountsScatteredPhotonsAndTheMostInteractions)
{
    auto& w = open(*main, 31);
    int most = 0, scattered = 0;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(press(w.stepButton()));
        // Photons Sent updates as soon as Step is pressed, before the photon flies.
        EXPECT_EQ(values(w)[2], simframe::panelNumber(i));
        ASSERT_TRUE(press(w.stepButton()));  // ignored while the photon flies
        const auto flight = flyOut(w.pane());
        const int interactions = w.session().pane().lastInteractions();
        // Each interaction beeps once, and each flight beeps once more.
        EXPECT_EQ(flight.beeps, interactions + 1);
        // An unscattered photon crosses 400 pixels in 20 ticks, 20 pixels a tick.
        if (interactions == 0) {
            EXPECT_EQ(flight.ticks, 20);  // from x = 7 to 407
        }
        scattered += interactions > 0;
        // Scattered counts photons with at least one interaction; Max keeps the highest count so
        // far.
        most = std::max(most, interactions);
        EXPECT_EQ(values(w), (std::vector<QString>{"  Line   ", " Large Scale ", simframe::panelNumber(i),
                                                       simframe::panelNumber(scattered),
                                                       simframe::panelNumber(interactions),
                                                       simframe::panelNumber(most)}));
    }
    // Seed 31 must yield a photon with two or more interactions, or Max would go untested above 1.
    EXPECT_GT(most, 1);
}

TEST_F(InteractionWindowTest, ResetAndTypeChangesCountAFlyingPhotonInTheNewTotals)
{
    // The photon's first test (draw 0.1, after the draw of its start) scatters it.
    const std::uint32_t seed = testing_support::seedForReal(0.1L, 1001);
    auto& w = open(*main, seed);
    ASSERT_TRUE(press(w.stepButton()));
    ASSERT_TRUE(tick(w.pane()));
    ASSERT_EQ(w.session().pane().photonInteractions(), 1);
    // Reset while the photon flies zeroes Photons Sent but lets the photon go on.
    ASSERT_TRUE(press(w.resetButton()));
    EXPECT_EQ(values(w)[2], " 0 ");

    ASSERT_TRUE(choose(w, menus::continuumPhotons));  // takes effect at once
    // The flying photon uses the continuum probability for its remaining tests.
    EXPECT_EQ(w.session().pane().interactionProbability(), 0.005L);
    EXPECT_TRUE(isChecked(w, menus::continuumPhotons));
    EXPECT_FALSE(isChecked(w, menus::linePhotons));
    flyPhoton(w);
    const QString interactions = simframe::panelNumber(w.session().pane().lastInteractions());
    // Sent stays 0 after Reset, yet the photon that already scattered counts as Scattered 1, and
    // its interactions are also the maximum.
    EXPECT_EQ(values(w), (std::vector<QString>{"Continuum", " Large Scale ", " 0 ", " 1 ", interactions,
                                                   interactions}));
}

TEST_F(InteractionWindowTest, RunTriesAStepOnEveryTickUntilStopped)
{
    auto& w = open(*main, 7);
    // Run sends a photon at once and locks Step, Run, Reset and both top menus until Stop.
    ASSERT_TRUE(press(w.runButton()));
    EXPECT_EQ(w.session().photonsSent(), 1);
    EXPECT_FALSE(enabled(w.stepButton()));
    EXPECT_FALSE(enabled(w.runButton()));
    EXPECT_FALSE(enabled(w.resetButton()));
    EXPECT_TRUE(enabled(w.stopButton()));
    EXPECT_TRUE(topGreyed(w, 0));
    EXPECT_TRUE(topGreyed(w, 1));
    EXPECT_FALSE(choose(w, menus::closeUp));
    EXPECT_FALSE(choose(w, menus::continuumPhotons));

    const int beeps = ui().beeps;
    // A tick while the photon flies sends nothing and does not beep.
    ASSERT_TRUE(tick(w));  // the photon still flies: silence
    EXPECT_EQ(ui().beeps, beeps);
    EXPECT_EQ(w.session().photonsSent(), 1);
    flyPhoton(w);
    // The first tick after the flight sends the second photon.
    ASSERT_TRUE(tick(w));
    EXPECT_EQ(w.session().photonsSent(), 2);

    ASSERT_TRUE(press(w.stopButton()));
    // Stop ends only the window's ticking; the pane's own timer carries the photon out.
    EXPECT_FALSE(ticking(w));
    EXPECT_TRUE(ticking(w.pane()));  // finishes its flight
    EXPECT_TRUE(enabled(w.stepButton()));
    EXPECT_FALSE(enabled(w.stopButton()));
    EXPECT_FALSE(topGreyed(w, 0));
    EXPECT_FALSE(topGreyed(w, 1));
    flyPhoton(w);
    EXPECT_TRUE(w.session().pane().idle());
}

TEST_F(InteractionWindowTest, TheWindowsFlightsAreTheToolsForTheSameSeed)
{
    struct Case { const char* name; ViewScale view; PhotonType type; };
    const Case cases[] = {{"large scale, line", ViewScale::LargeScale, PhotonType::Line},
                          {"large scale, continuum", ViewScale::LargeScale, PhotonType::Continuum},
                          {"close-up, line", ViewScale::CloseUp, PhotonType::Line},
                          {"close-up, continuum", ViewScale::CloseUp, PhotonType::Continuum}};
    constexpr std::uint32_t seed = 1234567;
    constexpr int photons = 25;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a new window on the same seed, since the previous one is closed at the
        // end of its case.
        auto& w = open(*main, seed);
        if (c.type == PhotonType::Continuum) {
            ASSERT_TRUE(choose(w, menus::continuumPhotons));
        }
        if (c.view == ViewScale::CloseUp) {
            ASSERT_TRUE(choose(w, menus::closeUp));
        }
        std::vector<sims::InteractionPhotonRecord> seen;
        for (int i = 0; i < photons; ++i) {
            ASSERT_TRUE(press(w.stepButton()));
            // Each record holds the flight's ticks, its interactions and where the photon ended.
            const int ticks = flyPhoton(w);
            const sims::EmissionPhoton& p = *w.session().pane().photon();
            seen.push_back({ticks, w.session().pane().lastInteractions(), p.x(), p.y()});
        }
        support::RandomSource twin(seed);
        const sims::InteractionRunResult tool = sims::runInteraction(twin, c.view, c.type, photons);
        EXPECT_TRUE(seen == tool.photons) << static_cast<int>(c.view) << static_cast<int>(c.type);
        const auto& atoms = w.session().pane().atoms();
        ASSERT_EQ(atoms.size(), tool.atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i)
            EXPECT_TRUE(atoms[i].x == tool.atoms[i].x && atoms[i].y == tool.atoms[i].y) << i;
        EXPECT_EQ(values(w)[3], simframe::panelNumber(tool.scattered));
        EXPECT_EQ(values(w)[4], simframe::panelNumber(tool.lastInteractions));
        EXPECT_EQ(values(w)[5], simframe::panelNumber(tool.maxInteractions));
        // Equal seeds show the window made as many draws as the tool.
        EXPECT_EQ(main->random.seed(), twin.seed());
        main->closeSimulation(interactionKey);
    }
}
