/*
 * Builds the per gas, per energy step table of interaction chances and the conversions around it.
 * Energies map to steps of 0.1 eV from 1.5 eV, and experimentProbability looks up the table by gas
 * and step and doubles the value.
 */
#include "sims/emission/model/experiment_table.h"

#include "sims/emission/model/emission_flight.h"
#include "support/rounding.h"

#include <cmath>
#include <stdexcept>

namespace sims {

namespace {

// The energy steps of each gas's lines: H 1.9, 2.6, 2.9; O 1.8; Mg 2.4; Na 2.1; Ca 3.1, 3.2 eV.
constexpr std::array<std::array<int, 3>, gasCount> lineSteps = {{
    {4, 11, 14},
    {3, -1, -1},
    {9, -1, -1},
    {6, -1, -1},
    {16, 17, -1},
}};

constexpr InteractionTable makeInteractionTable()
{
    InteractionTable table{};
    for (int gas = 0; gas < gasCount; ++gas) {
        // Every step starts at the continuum value; the gas's lines then overwrite theirs.
        for (int step = 0; step < energyStepCount; ++step) table[gas][step] = continuumEmissionProbability;
        for (int step : lineSteps[gas]) {
            // A -1 marks an unused slot for gases with fewer than three lines.
            if (step >= 0) table[gas][step] = lineEmissionProbability;
        }
    }
    return table;
}

} // namespace

const InteractionTable interactionTable = makeInteractionTable();

long double realPower(long double x, long double y)
{
    if (x == 0.0L) return y == 0.0L ? 1.0L : 0.0L;
    return std::exp(y * std::log(std::fabs(x)));
}

long double wavelengthFor(long double energy)
{
    // For example, 2.0 eV gives 621 nm.
    return 1242.0L / energy;
}

int energyStep(long double energy)
{
    // For example, 2.0 eV gives 5, and 3.2 eV gives 17, the last step.
    const long double exact = (energy - lowestEnergy) / 0.1L;
    // Checked before rounding, so that NaN and huge values never reach the conversion.
    if (!(exact >= -0.5L && exact <= energyStepCount - 0.5L)) throw std::out_of_range("photon energy out of range");
    const long step = support::roundEven(exact);
    // An exact value of 17.5 passes the range test but rounds to the even 18, which this rejects.
    if (step >= energyStepCount) throw std::out_of_range("photon energy out of range");
    return static_cast<int>(step);
}

long double experimentProbability(int gasIndex, long double energy)
{
    if (gasIndex < 0 || gasIndex >= gasCount) throw std::out_of_range("gas index out of range");
    // For example, hydrogen at 1.9 eV is step 4, a line, so the result is 1.3.
    return 2.0L * interactionTable[gasIndex][energyStep(energy)];
}

} // namespace sims
