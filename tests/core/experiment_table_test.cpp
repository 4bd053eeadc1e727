/*
 * Tests the table behind the emission experiment. energyStep maps an accepted energy to a step
 * 0..17. experimentProbability gives 1.3 at the lines of each gas and 0.1 elsewhere. EnergyScale
 * maps energies to scroll positions 15..32 and back. runExperiment feeds the chosen gas and energy
 * into runEmission and reports the wavelength.
 */
#include "sims/emission/model/emission_run.h"
#include "sims/emission/model/energy_scale.h"
#include "sims/emission/model/experiment_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

using namespace support;
using namespace sims;

TEST(ExperimentTable, EachGasAbsorbsOnlyAtItsLines)
{
    // (gas, scroll position): H 1.9, 2.6, 2.9; O 1.8; Mg 2.4; Na 2.1; Ca 3.1, 3.2 eV.
    const std::set<std::pair<int, int>> lines = {
        {0, 19}, {0, 26}, {0, 29}, {1, 18}, {2, 24}, {3, 21}, {4, 31}, {4, 32},
    };
    // With scale 10, position 20 is 2.0 eV, and the step is the position less 15: 1.5 eV is step 0
    // and 3.2 eV is step 17.
    const EnergyScale scale(1.5L, 3.2L, 1);
    for (int gas = 0; gas < gasCount; ++gas) {
        for (int position = 15; position <= 32; ++position) {
            const long double energy = scale.energyAt(position);
            const bool line = lines.count({gas, position}) != 0;
            EXPECT_EQ(energyStep(energy), position - 15);
            EXPECT_EQ(experimentProbability(gas, energy), line ? 1.3L : 0.1L)
                << gasSymbols[gas] << " at " << position;
        }
    }
    EXPECT_EQ(experimentProbability(0, initialPhotonEnergy), 0.1L);  // 2.0 eV is no hydrogen line
}

TEST(ExperimentTable, UnknownGasOrEnergyOutsideTheRangeIsRejected)
{
    // NaN must throw as well. A check made of two ordered comparisons would let NaN through,
    // because every comparison with NaN is false.
    const long double energies[] = {1.4L, 1.44L, 3.26L, 3.3L, -2.0L, 1e30L,
                                    std::numeric_limits<long double>::quiet_NaN()};
    for (long double e : energies) {
        SCOPED_TRACE(testing::Message() << "energy " << e);
        EXPECT_THROW(energyStep(e), std::out_of_range) << static_cast<double>(e);
    }
    EXPECT_EQ(energyStep(1.46L), 0);
    EXPECT_EQ(energyStep(3.24L), 17);
    EXPECT_THROW(experimentProbability(-1, 2.0L), std::out_of_range);
    EXPECT_THROW(experimentProbability(gasCount, 2.0L), std::out_of_range);
}

TEST(ExperimentTable, RealPowerAndWavelength)
{
    EXPECT_EQ(realPower(10.0L, 1.0L), 10.0L);
    EXPECT_EQ(realPower(0.0L, 0.0L), 1.0L);
    EXPECT_EQ(realPower(0.0L, 2.0L), 0.0L);
    EXPECT_NEAR(static_cast<double>(realPower(-2.0L, 2.0L)), 4.0, 1e-15);  // the sign is dropped
    EXPECT_NEAR(static_cast<double>(realPower(2.0L, -1.0L)), 0.5, 1e-15);

    // The wavelength is 1242 / energy: 2.0 gives 621, 1.5 gives 828, and 3.2 gives 388.125.
    EXPECT_EQ(wavelengthFor(2.0L), 621.0L);
    EXPECT_EQ(wavelengthFor(1.5L), 828.0L);
    EXPECT_EQ(std::lround(static_cast<double>(wavelengthFor(3.2L))), 388);
}

TEST(EnergyScale, PositionsFifteenToThirtyTwoClampedAtTheEnds)
{
    const EnergyScale scale(lowestEnergy, highestEnergy, 1);
    // Positions are energy × 10 rounded half to even: 2.25 gives 22.5, which becomes 22, and 2.75
    // gives 27.5, which becomes 28. Energies past either end clamp to 15 or 32.
    EXPECT_EQ(scale.scale(), 10.0L);
    EXPECT_EQ(scale.lowPosition(), 15);
    EXPECT_EQ(scale.highPosition(), 32);
    struct Case { const char* name; long double energy; int position; };
    const Case cases[] = {
        {"inside the range", 2.0L, 20},
        {"lowest energy", 1.5L, 15},
        {"highest energy", 3.2L, 32},
        {"below the range clamps low", 1.0L, 15},
        {"above the range clamps high", 4.0L, 32},
        {"quarter rounds down", 2.25L, 22},
        {"three quarters rounds up", 2.75L, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scale.positionFor(c.energy), c.position) << static_cast<double>(c.energy);
    }
    EXPECT_EQ(scale.energyAt(20), 2.0L);
}

TEST(ExperimentRun, LineEnergyScattersEveryPhoton)
{
    RandomSource random(5);
    // Gas 4 has a line at position 32, so every test inside the tube succeeds and every photon
    // interacts at least once.
    const ExperimentRunResult r = runExperiment(random, 4, 3.2L, 50);  // a calcium line
    EXPECT_EQ(r.gasIndex, 4);
    EXPECT_EQ(r.wavelength, 1242.0L / 3.2L);
    EXPECT_EQ(r.emission.probability, 1.3L);
    EXPECT_EQ(r.emission.sent, 50);
    for (const auto& p : r.emission.photons) EXPECT_GE(p.interactions, 1);
    EXPECT_EQ(r.emission.detected + r.emission.notDetected, 50);

    RandomSource other(5);
    // Sodium's only line is at 2.1 eV, so 3.2 eV gives the background 0.1. Gas 5 and 3.4 eV are
    // both outside their ranges.
    EXPECT_EQ(runExperiment(other, 3, 3.2L, 1).emission.probability, 0.1L);  // no sodium line
    EXPECT_THROW(runExperiment(other, 5, 2.0L, 1), std::out_of_range);
    EXPECT_THROW(runExperiment(other, 0, 3.4L, 1), std::out_of_range);
}
