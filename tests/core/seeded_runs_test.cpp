// Seeded runs of every view and photon type of the interaction pane and of
// each emission run (line, continuum, experiment), pinned against a reference
// computed here from the panes' rules as they are described, and against its
// totals. Each seed is chosen so that the run steps exactly onto the limits of
// the comparisons (the interaction range's first and last column, the pane's
// outer edge, the tube's walls, the detector's band): a comparison that moved
// by one there would change the run.
#include "sims/emission/model/emission_run.h"
#include "sims/interaction/model/interaction_run.h"
#include "support/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// An independent reading of the random source, the photon's flight and the
// per-step rules of the interaction and emission panes, written from their
// descriptions, with the places where a comparison sits at its limit counted.
namespace reference {

struct Random {
    std::uint32_t seed;
    std::uint32_t next() { return seed = seed * 134775813u + 1u; }
    int integer(int bound) { return static_cast<int>((static_cast<std::uint64_t>(next()) * bound) >> 32); }
    // The seed read as a signed number, moved up by 2^31 into [0, 2^32), over 2^32.
    long double real()
    {
        return (static_cast<long double>(static_cast<std::int32_t>(next())) + 2147483648.0L) / 4294967296.0L;
    }
};

const long double fullTurn = 2.0L * std::acos(-1.0L);

// Exact position, step and pixel; pixels round to nearest, halves to even.
struct Photon {
    long double exactX = 0, exactY = 0, stepX = 0, stepY = 0;
    int x = 0, y = 0;
    void place(int px, int py, long double direction)
    {
        x = px;
        y = py;
        exactX = px;
        exactY = py;
        stepX = 20.0L * std::cos(direction);
        stepY = -20.0L * std::sin(direction);
    }
    void move()
    {
        exactX += stepX;
        exactY += stepY;
        x = static_cast<int>(std::nearbyint(exactX));
        y = static_cast<int>(std::nearbyint(exactY));
    }
};

constexpr int pane = 385;
bool outside(int x, int y) { return x < -12 || x > pane + 12 || y < -12 || y > pane + 12; }

// How often a step ended exactly on a limit of a comparison.
struct Limits {
    int atLeftBound = 0, atRightBound = 0;  // interaction tests at x = 0 and x = 385
    int atEdge = 0;                         // inside the pane exactly 12 pixels beyond an edge
    int atTubeWalls[4] = {};                // emission: on the left, right, top or bottom line not tested
    int atDetectorEdge = 0;                 // emission: ended on an edge of the detector's band
};

struct Flight {
    int steps = 0, interactions = 0, x = 0, y = 0;
    bool detected = false;
};

struct Run {
    std::vector<Flight> flights;
    Limits limits;
};

void noteEdge(Limits& limits, int x, int y)
{
    limits.atEdge += x == -12 || x == pane + 12 || y == -12 || y == pane + 12;
}

Run interaction(std::uint32_t seed, bool closeUp, bool line, int photons)
{
    Random random{seed};
    for (int i = 0; i < 2 * 500; ++i) random.integer(pane);  // the Large Scale pane the window opens with
    std::vector<std::pair<int, int>> atoms;
    while (closeUp && atoms.size() < 15) {
        const int x = 20 + random.integer(pane - 40);
        const int y = 20 + random.integer(pane - 40);
        bool apart = true;
        for (const auto& [ax, ay] : atoms) apart = apart && !(std::abs(x - ax) <= 49 && std::abs(y - ay) <= 49);
        if (apart) atoms.push_back({x, y});
    }
    const long double probability = closeUp ? (line ? 0.9L : 0.02L) : (line ? 0.2L : 0.005L);
    Run run;
    for (int p = 0; p < photons; ++p) {
        Flight f;
        Photon photon;
        photon.place(7, 20 + random.integer(pane - 40), 0.0L);
        int held = 0;
        std::size_t hit = 0;
        for (;;) {
            ++f.steps;
            if (held > 0) {
                if (--held == 0) photon.place(atoms[hit].first, atoms[hit].second, random.real() * fullTurn);
                continue;
            }
            photon.move();
            if (outside(photon.x, photon.y)) break;
            noteEdge(run.limits, photon.x, photon.y);
            if (photon.x < 0 || photon.x > pane) continue;
            run.limits.atLeftBound += photon.x == 0;
            run.limits.atRightBound += photon.x == pane;
            if (!closeUp) {
                if (random.real() < probability) {
                    ++f.interactions;
                    photon.place(photon.x, photon.y, random.real() * fullTurn);
                }
                continue;
            }
            for (std::size_t a = 0; a < atoms.size(); ++a) {
                const long double dx = photon.x - atoms[a].first, dy = photon.y - atoms[a].second;
                if (!(std::sqrt(dx * dx + dy * dy) < 18.0L)) continue;
                if (random.real() < probability) {
                    ++f.interactions;
                    held = 3;
                    hit = a;
                    break;
                }
            }
        }
        f.x = photon.x;
        f.y = photon.y;
        run.flights.push_back(f);
    }
    return run;
}

// The tube (162, 62)-(222, 322), tested 6 pixels in from its walls; the lamp and detector on y = 192.
Run emission(std::uint32_t seed, long double probability, int photons)
{
    Random random{seed};
    Run run;
    for (int p = 0; p < photons; ++p) {
        Flight f;
        Photon photon;
        photon.place(12, 192, 0.0L);
        for (;;) {
            ++f.steps;
            photon.move();
            const int x = photon.x, y = photon.y;
            if (outside(x, y)) {
                f.detected = f.interactions == 0 || (x > 228 && 189 < y && y < 195);
                run.limits.atDetectorEdge += x > 228 && (y == 189 || y == 195);
                break;
            }
            noteEdge(run.limits, x, y);
            const bool acrossTube = 168 < x && x < 216, alongTube = 68 < y && y < 316;
            run.limits.atTubeWalls[0] += x == 168 && alongTube;
            run.limits.atTubeWalls[1] += x == 216 && alongTube;
            run.limits.atTubeWalls[2] += y == 68 && acrossTube;
            run.limits.atTubeWalls[3] += y == 316 && acrossTube;
            if (acrossTube && alongTube && random.real() < probability) {
                ++f.interactions;
                photon.place(x, y, random.real() * fullTurn);
            }
        }
        f.x = photon.x;
        f.y = photon.y;
        run.flights.push_back(f);
    }
    return run;
}

} // namespace reference

namespace {

using namespace sims;

struct Totals {
    int steps = 0, interactions = 0, scattered = 0, detected = 0, most = 0;
    bool operator==(const Totals&) const = default;
};

Totals totalsOf(const reference::Run& run)
{
    Totals t;
    for (const reference::Flight& f : run.flights) {
        t.steps += f.steps;
        t.interactions += f.interactions;
        t.scattered += f.interactions > 0;
        t.detected += f.detected;
        t.most = std::max(t.most, f.interactions);
    }
    return t;
}

void PrintTo(const Totals& t, std::ostream* out)
{
    *out << "steps " << t.steps << ", interactions " << t.interactions << ", scattered " << t.scattered
         << ", detected " << t.detected << ", most " << t.most;
}

} // namespace

TEST(SeededRuns, EveryInteractionViewAndPhotonTypeFollowsItsRules)
{
    struct Case {
        const char* name;
        ViewScale view;
        PhotonType type;
        std::uint32_t seed;
        int photons;
        Totals totals;            // of the reference run
        bool reachesRangeBounds;  // a test at x = 0 and one at x = 385 (Large Scale: each draws)
    };
    const Case cases[] = {
        {"large scale, line", ViewScale::LargeScale, PhotonType::Line, 12, 20, {407, 91, 20, 0, 12}, true},
        {"large scale, continuum", ViewScale::LargeScale, PhotonType::Continuum, 280, 60, {1195, 8, 8, 0, 1}, true},
        {"close-up, line", ViewScale::CloseUp, PhotonType::Line, 1, 30, {556, 32, 25, 0, 4}, false},
        {"close-up, continuum", ViewScale::CloseUp, PhotonType::Continuum, 16, 40, {808, 3, 3, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool closeUp = c.view == ViewScale::CloseUp;
        const reference::Run expected = reference::interaction(c.seed, closeUp, c.type == PhotonType::Line, c.photons);
        EXPECT_EQ(totalsOf(expected), c.totals);
        EXPECT_GT(expected.limits.atEdge, 0);
        if (c.reachesRangeBounds) {
            EXPECT_GT(expected.limits.atLeftBound, 0);
            EXPECT_GT(expected.limits.atRightBound, 0);
        }

        support::RandomSource random(c.seed);
        const InteractionRunResult run = runInteraction(random, c.view, c.type, c.photons);
        ASSERT_EQ(run.photons.size(), expected.flights.size());
        for (std::size_t i = 0; i < run.photons.size(); ++i) {
            SCOPED_TRACE("photon " + std::to_string(i + 1));
            const reference::Flight& f = expected.flights[i];
            EXPECT_EQ(run.photons[i], (InteractionPhotonRecord{f.steps, f.interactions, f.x, f.y}));
        }
        EXPECT_EQ(run.scattered, c.totals.scattered);
        EXPECT_EQ(run.maxInteractions, c.totals.most);
    }
}

TEST(SeededRuns, EveryEmissionRunFollowsItsRules)
{
    enum class Kind { Line, Continuum, Experiment };
    struct Case {
        const char* name;
        Kind kind;
        int gas;              // the experiment's
        long double energy;   // the experiment's, eV
        long double probability;
        std::uint32_t seed;
        int photons;
        Totals totals;  // of the reference run
    };
    // The experiment hands the pane twice its table's value: 0.65 at a line of the gas, 0.05 elsewhere.
    const Case cases[] = {
        {"line", Kind::Line, 0, 0, 0.65L, 1, 20, {437, 52, 18, 2, 10}},
        {"line, onto the tube's top line", Kind::Line, 0, 0, 0.65L, 66, 20, {431, 49, 19, 2, 6}},
        {"line, onto the tube's bottom line", Kind::Line, 0, 0, 0.65L, 249, 20, {421, 45, 18, 2, 7}},
        {"continuum", Kind::Continuum, 0, 0, 0.05L, 21, 100, {2010, 15, 15, 85, 1}},
        {"experiment, hydrogen at its 1.9 eV line", Kind::Experiment, 0, 1.9L, 2.0L * 0.65L, 101, 20,
         {449, 77, 20, 0, 18}},
        {"experiment, sodium at 2.0 eV, off its line", Kind::Experiment, 3, 2.0L, 2.0L * 0.05L, 21, 60,
         {1206, 19, 19, 41, 1}},
    };
    reference::Limits reached;  // over all the runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const reference::Run expected = reference::emission(c.seed, c.probability, c.photons);
        EXPECT_EQ(totalsOf(expected), c.totals);
        reached.atEdge += expected.limits.atEdge;
        reached.atDetectorEdge += expected.limits.atDetectorEdge;
        for (int wall = 0; wall < 4; ++wall) reached.atTubeWalls[wall] += expected.limits.atTubeWalls[wall];

        support::RandomSource random(c.seed);
        const EmissionRunResult run =
            c.kind == Kind::Experiment ? runExperiment(random, c.gas, c.energy, c.photons).emission
                                       : runEmission(random, c.kind == Kind::Line ? PhotonType::Line
                                                                                  : PhotonType::Continuum,
                                                     c.photons);
        EXPECT_EQ(run.probability, c.probability);
        ASSERT_EQ(run.photons.size(), expected.flights.size());
        for (std::size_t i = 0; i < run.photons.size(); ++i) {
            SCOPED_TRACE("photon " + std::to_string(i + 1));
            const reference::Flight& f = expected.flights[i];
            EXPECT_EQ(run.photons[i], (EmissionPhotonRecord{f.steps, f.interactions, f.detected, f.x, f.y}));
        }
        EXPECT_EQ(run.detected, c.totals.detected);
        EXPECT_EQ(run.notDetected, c.photons - c.totals.detected);
    }
    EXPECT_GT(reached.atEdge, 0);
    EXPECT_GT(reached.atDetectorEdge, 0);
    for (int wall = 0; wall < 4; ++wall) EXPECT_GT(reached.atTubeWalls[wall], 0) << "wall " << wall;
}
