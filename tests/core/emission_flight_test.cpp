/*
 * Tests the emission model. EmissionPhoton moves by exact real steps and rounds its pixel position
 * half to even. TubeGeometry and PaneArea decide whether a point is inside the tube, at the
 * detector or gone. EmissionFlight flies one photon at a time and tests it for an interaction with
 * the gas on some ticks. EmissionSession counts photons sent, detected and not detected over
 * single steps and runs, and runEmission does a whole batch without a window. The tests steer the
 * random source with seeds from forced_draws.h and compare seeds before and after a tick to count
 * exactly how many draws each path makes.
 */
#include "forced_draws.h"

#include "sims/emission/model/emission_flight.h"
#include "sims/common/model/emission_photon.h"
#include "sims/emission/model/emission_run.h"
#include "sims/emission/model/emission_session.h"
#include "support/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace support;
using namespace sims;
using testing_support::seedAfter;
using testing_support::seedForReal;

namespace {

// Ticks until the flight ends; returns the ticks taken.
int flyOut(EmissionFlight& flight, RandomSource& random)
{
    int ticks = 0;
    // photonTick on an idle flight does nothing, so the loop stops on the tick that ends the
    // flight.
    while (!flight.idle()) {
        flight.photonTick(random);
        ++ticks;
    }
    return ticks;
}

} // namespace

TEST(EmissionPhoton, MovesByExactStepsAndRoundsHalvesToEven)
{
    struct Case { const char* name; long double direction; long double speed; int steps; int x; int y; };
    // Each photon starts at (100, 100). Direction 0 moves along +x, and a quarter turn lowers y
    // because screen y grows downward, so the y step is minus speed times the sine.
    const Case cases[] = {
        {"right", 0.0L, 20.0L, 1, 120, 100},
        {"quarter turn: up", twoPi / 4, 20.0L, 1, 100, 80},  // counter-clockwise: up on the screen
        {"half turn: left", twoPi / 2, 20.0L, 1, 80, 100},
        {"three quarters: down", 3 * twoPi / 4, 20.0L, 1, 100, 120},
        {"half pixel rounds down to even", 0.0L, 2.5L, 1, 102, 100},  // 102.5 -> 102
        {"half pixel rounds up to even", 0.0L, 2.5L, 3, 108, 100},    // 107.5 -> 108
        {"sub-pixel steps add up", 0.0L, 0.4L, 3, 101, 100},          // 100.4, 100.8, 101.2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first argument is the size: the draw test below finds drawX = 12 - 6 div 2 = 9.
        EmissionPhoton p(6, 100, 100, c.direction, c.speed);
        for (int i = 0; i < c.steps; ++i) p.move();
        EXPECT_EQ(p.x(), c.x) << static_cast<double>(c.direction) << " " << c.steps;
        EXPECT_EQ(p.y(), c.y) << static_cast<double>(c.direction) << " " << c.steps;
    }
}

TEST(EmissionPhoton, DrawRestoresThePreviousBlockAndFlashesOnceAfterRedirect)
{
    EmissionPhoton p(6, 12, 192, 0.0L, 20.0L);
    PhotonFrame f = p.draw();
    EXPECT_EQ(f.eraseX, 5);  // the saved corner starts at (x - 7, y - 7)
    EXPECT_EQ(f.eraseY, 185);
    EXPECT_EQ(f.drawX, 9);   // x - size div 2
    EXPECT_EQ(f.drawY, 189);
    EXPECT_FALSE(f.flash);

    p.move();
    p.move();  // exact x 52.0
    // Two moves of 20 from 12 reach an exact x of 52. Redirecting keeps that exact position rather
    // than a rounded one, and arms a single flash.
    p.redirect(p.x(), p.y(), twoPi / 8, 20.0L);
    EXPECT_EQ(p.exactX(), 52.0L);
    EXPECT_TRUE(p.flashPending());
    // This draw erases the block saved at the previous drawing (corner 9) and draws at 52 - 3 = 49
    // with the flash; the draw after it has no flash and erases from 49.
    f = p.draw();
    EXPECT_EQ(f.eraseX, 9);  // the block of the previous drawing
    EXPECT_EQ(f.drawX, 49);
    EXPECT_TRUE(f.flash);
    p.move();
    f = p.draw();
    EXPECT_FALSE(f.flash);
    EXPECT_EQ(f.eraseX, 49);
}

TEST(TubeGeometry, CentredTubeAndStrictTests)
{
    // The inside used by insideTube lies 7 pixels within the cell on each side: x 169..215, y
    // 69..315. The detector starts at x 229 = 222 + 7, and the eye at x 412 spans rows 190..194,
    // centreY ± 2.
    const TubeGeometry t = TubeGeometry::forPane(PaneArea{});
    EXPECT_EQ(t.cellLeft, 162);
    EXPECT_EQ(t.cellTop, 62);
    EXPECT_EQ(t.cellRight, 222);
    EXPECT_EQ(t.cellBottom, 322);
    EXPECT_EQ(t.centerY, 192);

    struct Case { const char* name; int x; int y; bool inside; bool detector; };
    const Case cases[] = {
        {"inside, top left corner", 169, 69, true, false},
        {"left of the inside", 168, 192, false, false},
        {"inside, bottom right corner", 215, 315, true, false},
        {"right of the inside", 216, 192, false, false},
        {"above the inside", 192, 68, false, false},
        {"below the inside", 192, 316, false, false},
        {"near edge of the detector", 229, 192, false, true},
        {"just short of the detector", 228, 192, false, false},
        {"eye, top row", 412, 190, false, true},
        {"eye, bottom row", 412, 194, false, true},
        {"below the eye", 412, 195, false, false},
        {"above the eye", 412, 189, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.insideTube(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(t.atDetector(c.x, c.y), c.detector) << c.x << "," << c.y;
    }
}

TEST(PaneArea, OutsideBeyondTwelvePixels)
{
    // A point is outside when either coordinate is below -12 or above 397.
    const PaneArea a;
    EXPECT_FALSE(a.isOutside(-12, 0));
    EXPECT_TRUE(a.isOutside(-13, 0));
    EXPECT_FALSE(a.isOutside(397, 397));
    EXPECT_TRUE(a.isOutside(398, 0));
    EXPECT_TRUE(a.isOutside(0, 398));
    EXPECT_TRUE(a.isOutside(0, -13));
}

TEST(EmissionFlight, UntouchedPhotonIsTestedThreeTimesAndDetected)
{
    // With probability 0 every test draws but none succeeds.
    EmissionFlight flight(0.0L);
    RandomSource random(77);
    ASSERT_TRUE(flight.startPhoton().has_value());
    EXPECT_FALSE(flight.startPhoton().has_value());  // one photon at a time

    std::vector<int> drawingTicks;
    int tick = 0;
    while (!flight.idle()) {
        const std::uint32_t before = random.seed();
        const EmissionTick t = flight.photonTick(random);
        ++tick;
        EXPECT_EQ(t.frames.size(), 1);
        EXPECT_FALSE(t.interacted);
        EXPECT_EQ(flight.photon()->x(), 12 + 20 * tick);
        EXPECT_EQ(flight.photon()->y(), 192);
        // Only ticks that end inside the tube draw: x 172, 192 and 212 of the path from 12 to 412
        // in steps of 20. Each of those ticks makes exactly one draw, found by comparing seeds.
        if (random.seed() != before) {
            EXPECT_EQ(random.seed(), seedAfter(before, 1));
            drawingTicks.push_back(tick);
        }
        // The untouched photon is never lost, so detected is true only on the tick that ends the
        // flight.
        EXPECT_EQ(t.detected, t.ended);
    }
    EXPECT_EQ(tick, 20);  // leaves at x = 412
    EXPECT_EQ(drawingTicks, (std::vector<int>{8, 9, 10}));  // x = 172, 192, 212
    EXPECT_EQ(flight.notDetectedCount(), 0);
    EXPECT_TRUE(flight.photonTick(random).frames.size() == 0);  // idle: nothing happens
}

TEST(EmissionFlight, InteractionDrawsTheTestThenTheDirectionAndFlashes)
{
    EmissionFlight flight(1.3L);  // every test inside the tube succeeds
    RandomSource random(4242);
    flight.startPhoton();
    for (int i = 0; i < 7; ++i) flight.photonTick(random);  // up to x = 152, no draws
    EXPECT_EQ(random.seed(), 4242u);

    // The twin replays the expected draws: first the interaction test, then the direction as a
    // fraction of a full turn. Equal seeds after the tick prove that there were exactly two draws.
    RandomSource twin(random.seed());
    twin.nextReal();
    const long double direction = twin.nextReal() * twoPi;
    const EmissionTick t = flight.photonTick(random);
    EXPECT_TRUE(t.interacted);
    EXPECT_EQ(random.seed(), twin.seed());
    EXPECT_EQ(flight.direction(), direction);
    // The y step is negated because screen y grows downward.
    EXPECT_EQ(flight.photon()->stepX(), 20.0L * std::cos(direction));
    EXPECT_EQ(flight.photon()->stepY(), -20.0L * std::sin(direction));
    ASSERT_EQ(t.frames.size(), 2);
    EXPECT_FALSE(t.frames[0].flash);
    EXPECT_TRUE(t.frames[1].flash);  // drawn again, black, at the point of interaction
    EXPECT_EQ(t.frames[1].eraseX, t.frames[0].drawX);
    EXPECT_EQ(t.frames[1].drawX, t.frames[0].drawX);
    // One interaction is enough to clear unscattered for the rest of the flight.
    EXPECT_FALSE(flight.unscattered());
}

TEST(EmissionFlight, ScatteredPhotonIsDetectedOnlyAtTheEye)
{
    // Redirected at (212, 192) in a chosen direction; the gas then stays quiet.
    struct Case { const char* name; long double turn; int x; int y; bool detected; };
    // Worked case: turn 0.9985 points 0.0015 of a turn below the x axis, so each 20-pixel step
    // adds about 0.19 to y. The 10 steps from 212 to 412 end near 193.9, which rounds to 194 on
    // the eye. Turn 0.998 adds about 2.51, giving 194.51, which rounds to 195, just below the eye.
    // Turn 0.5 runs 12 steps left to -28, and 0.25 runs 11 steps up to -28, both outside the pane.
    const Case cases[] = {
        {"straight on to the eye", 0.0L, 412, 192, true},
        {"drifts down 1.9 pixels", 0.9985L, 412, 194, true},
        {"drifts 2.5 pixels: beyond the eye", 0.998L, 412, 195, false},
        {"back to the lamp along the centre line", 0.5L, -28, 192, false},
        {"up out of the tube", 0.25L, 212, -28, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmissionFlight flight(0.0L);
        RandomSource random(1);
        flight.startPhoton();
        for (int i = 0; i < 9; ++i) flight.photonTick(random);  // to x = 192
        // Probability 1.3 makes this one test succeed whatever the first draw is.
        // seedForReal(turn, 1) makes the second draw, the direction, equal to turn. Probability 0
        // afterwards keeps the photon on its new line.
        flight.setGas(1.3L, 0);
        random.setSeed(seedForReal(c.turn, 1));
        EXPECT_TRUE(flight.photonTick(random).interacted);
        flight.setGas(0.0L, 0);
        EmissionTick t;
        while (!t.ended) t = flight.photonTick(random);
        EXPECT_EQ(flight.photon()->x(), c.x) << static_cast<double>(c.turn);
        EXPECT_EQ(flight.photon()->y(), c.y) << static_cast<double>(c.turn);
        EXPECT_EQ(t.detected, c.detected) << static_cast<double>(c.turn);
        EXPECT_EQ(flight.notDetectedCount(), c.detected ? 0 : 1);
    }
}

TEST(EmissionFlight, UnknownGasIsRejected)
{
    // The gas index is checked both by the constructor and by setGas; a refused setGas leaves the
    // index at 0.
    EXPECT_THROW(EmissionFlight(0.65L, 5), std::out_of_range);
    EmissionFlight flight(0.65L);
    EXPECT_THROW(flight.setGas(0.1L, -1), std::out_of_range);
    EXPECT_EQ(flight.gasIndex(), 0);
}

// A line photon that always interacts, so that most end Not Detected.
class EmissionSessionTest : public ::testing::Test {
protected:
    EmissionSession session{1.3L};
    RandomSource random{2024};

    // Flies the current photon to its end on the fixture's generator; the session sends no new
    // photon while one is flying.
    void finishFlight() { flyOut(session.pane(), random); }
};

TEST_F(EmissionSessionTest, StepSendsOnlyWhenIdleAndDetectedWaitsForTheEnd)
{
    ASSERT_TRUE(session.step().has_value());
    EXPECT_FALSE(session.step().has_value());
    EXPECT_EQ(session.photonsSent(), 1);
    EXPECT_EQ(session.detectedCount(), 0);  // unchanged while it flies
    finishFlight();
    int sent = 1;
    // Each photon must be flown out before step sends the next; the limit of 20 stops the loop if
    // none is lost.
    while (session.notDetectedCount() == 0 && sent < 20) {  // until one is lost
        session.step();
        ++sent;
        finishFlight();
    }
    ASSERT_GT(session.notDetectedCount(), 0);
    const int detected = session.detectedCount();
    // Every finished photon is either detected or not detected, so detected = sent - not detected.
    EXPECT_EQ(detected, sent - session.notDetectedCount());
    session.step();
    EXPECT_EQ(session.detectedCount(), detected);  // in flight: the previous value
}

TEST_F(EmissionSessionTest, ResetDuringFlightKeepsNotDetectedWithinSent)
{
    for (int i = 0; i < 30; ++i) {
        session.step();
        for (int t = 0; t < 9; ++t) session.pane().photonTick(random);  // scattered by now
        // The reset comes while a photon is still flying, and finishing that flight must not add
        // to any count; so not-detected can never exceed the photons sent.
        session.reset();
        EXPECT_EQ(session.photonsSent(), 0);
        finishFlight();
        EXPECT_EQ(session.notDetectedCount(), 0);
        EXPECT_EQ(session.detectedCount(), 0);
    }
    // The next photon is counted again.
    session.step();
    finishFlight();
    EXPECT_EQ(session.photonsSent(), 1);
    EXPECT_EQ(session.detectedCount() + session.notDetectedCount(), 1);
}

TEST_F(EmissionSessionTest, RunSendsRunCountPhotonsOneAtATime)
{
    EXPECT_EQ(session.runCount(), 15);
    ASSERT_TRUE(session.setRunCount(2));
    session.step();
    finishFlight();
    ASSERT_TRUE(session.startRun().has_value());  // counts restart, first photon leaves
    EXPECT_EQ(session.photonsSent(), 1);
    // In this two-photon run, runTick reports Waiting while the first photon flies and Sent once
    // it has ended and the second has left. It then reports Finished as soon as runCount photons
    // are out, without waiting for the last one to land.
    EXPECT_EQ(session.runTick(), EmissionSession::RunTick::Waiting);
    finishFlight();
    EXPECT_EQ(session.runTick(), EmissionSession::RunTick::Sent);
    EXPECT_EQ(session.runTick(), EmissionSession::RunTick::Finished);  // last one still flies
    EXPECT_FALSE(session.pane().idle());
    EXPECT_EQ(session.photonsSent(), 2);
}

TEST(EmissionSession, RunCountAcceptsOneToHundred)
{
    struct Case { const char* name; long count; bool accepted; };
    const Case cases[] = {
        {"zero", 0, false},
        {"one, the fewest", 1, true},
        {"hundred, the most", 100, true},
        {"one over the most", 101, false},
        {"negative", -5, false},
        {"within the range", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmissionSession session(0.65L);
        EXPECT_EQ(session.setRunCount(c.count), c.accepted) << c.count;
        // A refused count leaves the default of 15; the bounds 1 and 100 are both accepted.
        EXPECT_EQ(session.runCount(), c.accepted ? c.count : 15) << c.count;
    }
}

TEST(EmissionRun, RecordsEveryPhotonAndAddsUp)
{
    for (PhotonType type : {PhotonType::Line, PhotonType::Continuum}) {
        SCOPED_TRACE(type == PhotonType::Line ? "line" : "continuum");
        RandomSource random(99);
        const EmissionRunResult r = runEmission(random, type, 200);
        EXPECT_EQ(r.probability, type == PhotonType::Line ? 0.65L : 0.05L);
        EXPECT_EQ(r.sent, 200);
        ASSERT_EQ(r.photons.size(), 200u);
        int detected = 0;
        int untouched = 0;
        for (const auto& p : r.photons) {
            EXPECT_TRUE(PaneArea{}.isOutside(p.x, p.y));
            // An untouched photon stays on the centre line: 20 steps of 20 from x 12 to 412 at y
            // 192, and it is always detected.
            if (p.interactions == 0) {
                ++untouched;
                EXPECT_TRUE(p.detected);
                EXPECT_EQ(p.steps, 20);
                EXPECT_EQ(p.x, 412);
                EXPECT_EQ(p.y, 192);
            } else if (p.detected) {
                // A scattered photon counts as detected only where atDetector holds.
                EXPECT_TRUE(TubeGeometry::forPane(PaneArea{}).atDetector(p.x, p.y));
            }
            if (p.detected) ++detected;
        }
        EXPECT_EQ(r.detected, detected);
        EXPECT_EQ(r.notDetected, 200 - detected);
        // 0.35^3 ~ 0.04 and 0.95^3 ~ 0.86 of the photons cross untouched.
        if (type == PhotonType::Line) {
            // About 8 of 200 line photons and 171 of 200 continuum photons are expected untouched;
            // the bounds leave room for chance.
            EXPECT_LT(untouched, 30);
        } else {
            EXPECT_GT(untouched, 150);
        }

        // The same seed repeats the same run and leaves the generator at the same seed.
        RandomSource again(99);
        const EmissionRunResult r2 = runEmission(again, type, 200);
        EXPECT_EQ(again.seed(), random.seed());
        EXPECT_EQ(r2.detected, r.detected);
    }
    RandomSource random(1);
    // A negative count throws, while zero gives an empty run.
    EXPECT_THROW(runEmission(random, PhotonType::Line, -1), std::invalid_argument);
    EXPECT_EQ(runEmission(random, PhotonType::Line, 0).sent, 0);
}
