/*
 * Checks the interaction simulation: the probability for each photon type and view scale, the atom
 * spacing rule, scenery building, photon flight and scattering in InteractionModel, count resets
 * in InteractionSession, and whole runs through runInteraction. Most tests pin down the exact
 * sequence of random draws by replaying a twin RandomSource from the same seed and comparing
 * seeds, so any change in the number or order of draws fails them. seedAfter(s, n) gives the seed
 * after n draws, and seedForInt gives a seed whose next nextInt with that bound returns the wanted
 * value. A pane is built first, which draws its scenery, then setInteraction, startPhoton and
 * photonTick until a tick reports ended.
 */
#include "forced_draws.h"

#include "sims/interaction/model/interaction_model.h"
#include "sims/interaction/model/interaction_run.h"
#include "sims/interaction/model/interaction_session.h"
#include "support/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace support;
using namespace sims;
using testing_support::seedAfter;
using testing_support::seedForInt;

// The probabilities are compared with EXPECT_EQ on long double, so interactionProbability must
// return values exactly equal to these literals.
TEST(InteractionModel, ProbabilityByTypeAndView)
{
    struct Case { const char* name; PhotonType type; ViewScale view; long double p; };
    const Case cases[] = {
        {"line, large scale", PhotonType::Line, ViewScale::LargeScale, 0.2L},
        {"continuum, large scale", PhotonType::Continuum, ViewScale::LargeScale, 0.005L},
        {"line, close-up", PhotonType::Line, ViewScale::CloseUp, 0.9L},
        {"continuum, close-up", PhotonType::Continuum, ViewScale::CloseUp, 0.02L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(interactionProbability(c.type, c.view), c.p);
    }
}

// Two atoms conflict when they are at most 49 pixels apart on both axes; 50 on either axis clears
// them, even with 49 on the other.
TEST(InteractionModel, AtomsConflictWithin49PixelsOnBothAxes)
{
    struct Case { const char* name; PanePoint a; PanePoint b; bool conflict; };
    const Case cases[] = {
        {"49 apart on both axes, below right", {100, 100}, {149, 149}, true},
        {"49 apart on both axes, above left", {100, 100}, {51, 51}, true},
        {"50 apart across", {100, 100}, {150, 100}, false},
        {"50 apart down", {100, 100}, {100, 50}, false},
        {"49 across but 50 down", {100, 100}, {149, 150}, false},
        {"same place", {100, 100}, {100, 100}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(atomsConflict(c.a, c.b), c.conflict) << c.b.x << "," << c.b.y;
        // Checked in both argument orders, so the rule must be symmetric.
        EXPECT_EQ(atomsConflict(c.b, c.a), c.conflict) << c.b.x << "," << c.b.y;
    }
}

// A Large Scale pane draws 500 dots with two nextInt(385) draws each, and places no atoms.
TEST(InteractionModel, LargeScaleSceneryTakesTwoDrawsPerDot)
{
    RandomSource random(31337);
    RandomSource twin(31337);
    const InteractionModel pane(ViewScale::LargeScale, random);
    ASSERT_EQ(pane.dots().size(), 500u);
    EXPECT_EQ(pane.dots().front().x, twin.nextInt(385));  // x first, then y
    EXPECT_EQ(pane.dots().front().y, twin.nextInt(385));
    // 500 dots times 2 draws gives the 1000 draws that seedAfter replays.
    EXPECT_EQ(random.seed(), seedAfter(31337, 1000));
    EXPECT_TRUE(pane.atoms().empty());
}

// A Close-Up pane places 15 atoms at 20 + nextInt(345), that is 20 to 364 on each axis, none
// conflicting with an earlier one; a rejected candidate costs a fresh pair of draws.
TEST(InteractionModel, CloseUpAtomsKeepApartAndRedrawBothCoordinates)
{
    bool sawRejection = false;
    for (std::uint32_t seed : {1u, 2u, 3u, 123456u, 0xDEADBEEFu}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSource random(seed);
        const InteractionModel pane(ViewScale::CloseUp, random);
        const auto& atoms = pane.atoms();
        ASSERT_EQ(atoms.size(), 15u);
        EXPECT_TRUE(pane.dots().empty());
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            EXPECT_GE(atoms[i].x, 20);
            EXPECT_LE(atoms[i].x, 364);
            EXPECT_GE(atoms[i].y, 20);
            EXPECT_LE(atoms[i].y, 364);
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(atomsConflict(atoms[i], atoms[j])) << i << " " << j;
        }
        // Every candidate takes a pair of draws; the first and the last are kept.
        RandomSource twin(seed);
        EXPECT_EQ(atoms.front().x, 20 + twin.nextInt(345));
        EXPECT_EQ(atoms.front().y, 20 + twin.nextInt(345));
        int pairs = 1;
        // Replays pairs until the twin reaches the pane's final seed; the pair that lands there
        // must be the last atom kept.
        while (twin.seed() != random.seed()) {
            const int x = 20 + twin.nextInt(345);
            const int y = 20 + twin.nextInt(345);
            ++pairs;
            if (twin.seed() == random.seed()) {
                EXPECT_EQ(atoms.back().x, x);
                EXPECT_EQ(atoms.back().y, y);
            }
            // Bounds the replay in case the seeds never meet.
            ASSERT_LT(pairs, 10000);
        }
        // More than 15 pairs means at least one candidate was rejected; over the five seeds at
        // least one must show it, so the redraw path is exercised.
        if (pairs > 15) sawRejection = true;
    }
    EXPECT_TRUE(sawRejection);
}

// With probability 0 every interaction test still draws but never succeeds, so draws mark where
// the photon was tested. The photon starts at x 7 and moves 20 pixels a tick: 18 tested positions
// 27, 47, ..., 367, then 387 and 407 without a draw, 20 ticks in all.
TEST(InteractionModel, UntouchedPhotonIsTestedFrom27To367AndLeavesAt407)
{
    RandomSource random(8);
    InteractionModel pane(ViewScale::LargeScale, random);
    pane.setInteraction(18.0L, 0.0L);  // every test draws, none succeeds
    const std::uint32_t beforeStart = random.seed();
    const auto first = pane.startPhoton(random);
    ASSERT_TRUE(first.has_value());
    RandomSource twin(beforeStart);
    // startPhoton makes exactly one draw, for the row.
    const int y = 20 + twin.nextInt(345);
    EXPECT_EQ(random.seed(), twin.seed());
    EXPECT_EQ(pane.photon()->x(), 7);
    EXPECT_EQ(pane.photon()->y(), y);
    EXPECT_EQ(first->drawX, 1);
    // A second photon is refused while one is in flight.
    EXPECT_FALSE(pane.startPhoton(random).has_value());

    std::vector<int> testedAt;
    int ticks = 0;
    InteractionTick t;
    while (!t.ended) {
        const std::uint32_t before = random.seed();
        t = pane.photonTick(random);
        ++ticks;
        // A tick that moved the seed made a draw, so it tested for an interaction at that x.
        if (random.seed() != before) testedAt.push_back(pane.photon()->x());
        EXPECT_EQ(pane.photon()->y(), y);
    }
    std::vector<int> expected;
    for (int x = 27; x <= 367; x += 20) expected.push_back(x);
    EXPECT_EQ(testedAt, expected);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(pane.photon()->x(), 407);
    EXPECT_TRUE(pane.idle());
    EXPECT_EQ(pane.scatteredCount(), 0);
    EXPECT_EQ(pane.lastInteractions(), 0);
}

// With probability 1 the first tick, at x 27, interacts: one nextReal for the test, then one for
// the new direction, scaled by twoPi.
TEST(InteractionModel, LargeScaleInteractionDrawsDirectionAfterTheTest)
{
    RandomSource random(11);
    InteractionModel pane(ViewScale::LargeScale, random);
    pane.setInteraction(18.0L, 1.0L);  // every test succeeds
    pane.startPhoton(random);
    RandomSource twin(random.seed());
    // Skips the test draw.
    twin.nextReal();
    const long double direction = twin.nextReal() * twoPi;
    const InteractionTick t = pane.photonTick(random);
    EXPECT_TRUE(t.interacted);
    EXPECT_EQ(random.seed(), twin.seed());
    EXPECT_EQ(pane.direction(), direction);
    // The new step is 20 pixels along the new direction.
    EXPECT_EQ(pane.photon()->stepX(), 20.0L * std::cos(direction));
    EXPECT_EQ(pane.photon()->exactX(), 27.0L);  // redirected from its own pixel
    ASSERT_EQ(t.frames.size(), 2);
    EXPECT_TRUE(t.frames[1].flash);
    EXPECT_EQ(pane.photonInteractions(), 1);
}

// scatteredCount counts photons with at least one interaction, lastInteractions holds the latest
// photon's count and maxInteractions the largest seen.
TEST(InteractionModel, ScatteredCountsPhotonsAndMaxKeepsTheLargest)
{
    RandomSource random(12);
    InteractionModel pane(ViewScale::LargeScale, random);
    pane.setInteraction(18.0L, 1.0L);
    pane.startPhoton(random);
    while (!pane.photonTick(random).ended) {}
    const int many = pane.lastInteractions();
    EXPECT_GE(many, 1);
    EXPECT_EQ(pane.scatteredCount(), 1);
    EXPECT_EQ(pane.maxInteractions(), many);

    // A photon that never interacts leaves scatteredCount and maxInteractions as they were but
    // sets lastInteractions to 0; resetCounts then zeroes both totals.
    pane.setInteraction(18.0L, 0.0L);
    pane.startPhoton(random);
    while (!pane.photonTick(random).ended) {}
    EXPECT_EQ(pane.scatteredCount(), 1);
    EXPECT_EQ(pane.lastInteractions(), 0);
    EXPECT_EQ(pane.maxInteractions(), many);

    pane.resetCounts();
    EXPECT_EQ(pane.scatteredCount(), 0);
    EXPECT_EQ(pane.maxInteractions(), 0);
}

// In Close-Up only an atom near enough tests the photon; a success excites it and holds the photon
// in place for two more ticks with no frame, beep or draw, then a release tick draws one direction
// and puts the photon at the atom's centre.
TEST(InteractionModel, CloseUpAtomHoldsThePhotonThreeTicksThenReemitsFromItsCentre)
{
    RandomSource random(2718);
    InteractionModel pane(ViewScale::CloseUp, random);
    pane.setInteraction(18.0L, 1.0L);
    // Aim the photon at the leftmost atom: any other atom in its band is at
    // least 50 pixels further right, so this one is met first.
    const auto& atoms = pane.atoms();
    const int target = static_cast<int>(
        std::min_element(atoms.begin(), atoms.end(), [](auto a, auto b) { return a.x < b.x; }) - atoms.begin());
    const PanePoint atom = atoms[target];
    // Forces startPhoton's single draw, 20 + nextInt(345), to land on the atom's row.
    random.setSeed(seedForInt(static_cast<std::uint16_t>(atom.y - 20), 345));
    pane.startPhoton(random);
    ASSERT_EQ(pane.photon()->y(), atom.y);

    InteractionTick t;
    for (;;) {
        const std::uint32_t before = random.seed();
        t = pane.photonTick(random);
        if (t.interacted) break;
        // Ticks that pass no atom within the radius make no draw at all.
        EXPECT_EQ(random.seed(), before);  // no atom within the radius: no draw
        ASSERT_FALSE(t.ended);
    }
    EXPECT_EQ(t.excitedAtom, target);
    // The photon is caught within the radius of 18 of the atom's x.
    EXPECT_LT(std::abs(pane.photon()->x() - atom.x), 18);
    const int heldX = pane.photon()->x();

    // excitedTicks counts down 2, then 1, on the two held ticks.
    for (int hold = 2; hold >= 1; --hold) {
        const std::uint32_t before = random.seed();
        t = pane.photonTick(random);
        EXPECT_EQ(pane.excitedTicks(), hold);
        EXPECT_EQ(t.frames.size(), 0);
        EXPECT_FALSE(t.beep());
        EXPECT_EQ(random.seed(), before);
        EXPECT_EQ(pane.photon()->x(), heldX);
    }

    RandomSource twin(random.seed());
    const long double direction = twin.nextReal() * twoPi;
    t = pane.photonTick(random);
    EXPECT_EQ(t.releasedAtom, target);
    EXPECT_TRUE(t.beep());
    EXPECT_EQ(t.frames.size(), 0);  // not drawn at the centre
    EXPECT_EQ(random.seed(), twin.seed());
    EXPECT_EQ(pane.photon()->exactX(), atom.x);
    EXPECT_EQ(pane.photon()->exactY(), atom.y);
    // The y step is negated, so a positive sine moves the photon toward smaller y.
    EXPECT_EQ(pane.photon()->stepY(), -20.0L * std::sin(direction));

    // The first tick after release moves one step from the exact centre, rounded with roundEven,
    // and draws one flash frame.
    t = pane.photonTick(random);
    ASSERT_EQ(t.frames.size(), 1);
    EXPECT_TRUE(t.frames[0].flash);
    EXPECT_EQ(pane.photon()->x(), roundEven(atom.x + 20.0L * std::cos(direction)));
    EXPECT_EQ(pane.photon()->y(), roundEven(atom.y - 20.0L * std::sin(direction)));
    EXPECT_EQ(pane.photonInteractions(), 1);
}

// A close-up atom tests only a photon strictly inside its radius: one exactly
// at the radius flies on without a draw, one a hair nearer is held.
TEST(InteractionModel, ACloseUpPhotonExactlyAtTheRadiusFliesOn)
{
    // A probe pane from the same seed has the same atom layout as each pane rebuilt below, so the
    // target is found before the radius is chosen.
    RandomSource layout(2718);
    const InteractionModel probe(ViewScale::CloseUp, layout);
    const auto& atoms = probe.atoms();
    const auto leftmost = std::min_element(atoms.begin(), atoms.end(), [](auto a, auto b) { return a.x < b.x; });
    const int target = static_cast<int>(leftmost - atoms.begin());
    const PanePoint atom = *leftmost;
    // The photon flies along the atom's row from x = 7 in steps of 20; the
    // position before it reaches the centre lies 1 to 20 pixels short of it.
    int distance = (atom.x - 7) % 20;
    if (distance == 0) distance = 20;
    const int testedAt = atom.x - distance;
    // The first tick reaches 27, so the tested position must lie at least one tick from the start.
    ASSERT_GE(testedAt, 27);

    const long double exact = distance;
    // First exactly the distance, then the next long double above it.
    for (const long double radius : {exact, std::nextafter(exact, 100.0L)}) {
        SCOPED_TRACE(testing::Message() << "radius " << distance << (radius == exact ? "" : " and a hair"));
        RandomSource random(2718);
        InteractionModel pane(ViewScale::CloseUp, random);
        pane.setInteraction(radius, 1.0L);
        random.setSeed(seedForInt(static_cast<std::uint16_t>(atom.y - 20), 345));
        pane.startPhoton(random);
        ASSERT_EQ(pane.photon()->y(), atom.y);
        InteractionTick t;
        std::uint32_t before = 0;
        do {
            before = random.seed();
            t = pane.photonTick(random);
        } while (!t.ended && !t.interacted && pane.photon()->x() < testedAt);
        ASSERT_EQ(pane.photon()->x(), testedAt);
        if (radius == exact) {
            EXPECT_FALSE(t.interacted);
            // At exactly the radius the atom makes no draw, so the photon is not even tested.
            EXPECT_EQ(random.seed(), before);  // not even tested
        } else {
            EXPECT_TRUE(t.interacted);
            EXPECT_EQ(t.excitedAtom, target);
        }
    }
}

TEST(InteractionSession, ViewAndTypeChangesResetTheCounts)
{
    RandomSource random(404);
    InteractionSession session(random);
    // The session opens on a Large Scale pane whose 1000 scenery draws are already made.
    EXPECT_EQ(random.seed(), seedAfter(404, 1000));  // the Large Scale pane's scenery
    EXPECT_EQ(session.view(), ViewScale::LargeScale);
    EXPECT_EQ(session.pane().interactionProbability(), 0.2L);
    EXPECT_EQ(session.pane().interactionRadius(), 18.0L);

    // Choosing the current view again returns false and draws nothing.
    EXPECT_FALSE(session.setView(ViewScale::LargeScale, random));
    EXPECT_EQ(random.seed(), seedAfter(404, 1000));

    ASSERT_TRUE(session.step(random).has_value());
    // step starts a photon only when none is in flight.
    EXPECT_FALSE(session.step(random).has_value());
    EXPECT_EQ(session.photonsSent(), 1);
    // A new photon type changes the probability and zeroes photonsSent.
    ASSERT_TRUE(session.setPhotonType(PhotonType::Continuum));
    EXPECT_EQ(session.pane().interactionProbability(), 0.005L);
    EXPECT_EQ(session.photonsSent(), 0);

    // A new view builds a new pane with fresh scenery; the Continuum type chosen before is kept,
    // giving 0.02.
    ASSERT_TRUE(session.setView(ViewScale::CloseUp, random));  // drops the photon in flight
    EXPECT_TRUE(session.pane().idle());
    EXPECT_EQ(session.pane().atoms().size(), 15u);
    EXPECT_EQ(session.pane().interactionProbability(), 0.02L);
    // Setting the current type again returns false.
    EXPECT_FALSE(session.setPhotonType(PhotonType::Continuum));
}

// The photon is sent and scattered before reset and ends its flight after it, so the pane's new
// scatteredCount includes it while photonsSent stays 0.
TEST(InteractionSession, PhotonInFlightIsCountedInTheNewTotals)
{
    RandomSource random(5);
    InteractionSession session(random);
    session.pane().setInteraction(18.0L, 1.0L);
    session.step(random);
    session.pane().photonTick(random);  // scattered
    session.reset();
    while (!session.pane().photonTick(random).ended) {}
    EXPECT_EQ(session.photonsSent(), 0);
    EXPECT_EQ(session.pane().scatteredCount(), 1);
}

TEST(InteractionRun, SceneryFirstThenPhotonsWithConsistentCounts)
{
    RandomSource empty(77);
    EXPECT_TRUE(runInteraction(empty, ViewScale::LargeScale, PhotonType::Line, 0).photons.empty());
    // With no photons the run only builds the opening Large Scale scenery: 1000 draws.
    EXPECT_EQ(empty.seed(), seedAfter(77, 1000));

    // Close-Up as the window reaches it: the opening Large Scale pane's 500
    // dots are drawn first, then the new pane's atoms.
    RandomSource closeUp(77);
    const InteractionRunResult atomsOnly = runInteraction(closeUp, ViewScale::CloseUp, PhotonType::Line, 0);
    RandomSource scenery(seedAfter(77, 1000));
    // A reference pane built from the seed after those 1000 draws must match the run's atoms and
    // final seed.
    const InteractionModel reference(ViewScale::CloseUp, scenery);
    EXPECT_EQ(closeUp.seed(), scenery.seed());
    ASSERT_EQ(atomsOnly.atoms.size(), reference.atoms().size());
    for (std::size_t i = 0; i < reference.atoms().size(); ++i) {
        EXPECT_EQ(atomsOnly.atoms[i].x, reference.atoms()[i].x) << i;
        EXPECT_EQ(atomsOnly.atoms[i].y, reference.atoms()[i].y) << i;
    }

    for (ViewScale view : {ViewScale::LargeScale, ViewScale::CloseUp}) {
        for (PhotonType type : {PhotonType::Line, PhotonType::Continuum}) {
            SCOPED_TRACE(std::string(type == PhotonType::Line ? "line" : "continuum") +
                         (view == ViewScale::CloseUp ? ", close-up" : ", large scale"));
            RandomSource random(77);
            // Each of the four type and view pairs runs 100 photons from the same seed.
            const InteractionRunResult r = runInteraction(random, view, type, 100);
            EXPECT_EQ(r.probability, interactionProbability(type, view));
            EXPECT_EQ(r.sent, 100);
            EXPECT_EQ(r.atoms.size(), view == ViewScale::CloseUp ? 15u : 0u);
            int scattered = 0;
            int most = 0;
            for (const auto& p : r.photons) {
                // Every photon ends outside the pane; one that never interacted flew straight
                // across in 20 steps to x 407.
                EXPECT_TRUE(PaneArea{}.isOutside(p.x, p.y));
                if (p.interactions == 0) {
                    EXPECT_EQ(p.steps, 20);
                    EXPECT_EQ(p.x, 407);
                } else {
                    ++scattered;
                }
                most = std::max(most, p.interactions);
            }
            EXPECT_EQ(r.scattered, scattered);
            EXPECT_EQ(r.maxInteractions, most);
            // lastInteractions belongs to the last photon in the list.
            EXPECT_EQ(r.lastInteractions, r.photons.back().interactions);
        }
    }
    RandomSource random(1);
    // A negative photon count throws.
    EXPECT_THROW(runInteraction(random, ViewScale::CloseUp, PhotonType::Line, -1), std::invalid_argument);
}
