#pragma once
#include <array>

namespace sims {

// The experiment's gases, by gas index: hydrogen, oxygen, magnesium, sodium, calcium.
inline constexpr int gasCount = 5;
inline constexpr std::array<const char*, gasCount> gasSymbols = {"H", "O", "Mg", "Na", "Ca"};
// Panel texts, four characters each.
inline constexpr std::array<const char*, gasCount> gasNames = {" H  ", " O  ", " Mg ", " Na ", " Ca "};

// Photon energies run from 1.5 to 3.2 eV in steps of 0.1: step k is 1.5 + 0.1 k.
inline constexpr int energyStepCount = 18;
inline constexpr long double lowestEnergy = 1.5L;
inline constexpr long double highestEnergy = 3.2L;
inline constexpr long double initialPhotonEnergy = 2.0L;
// Energies are chosen and shown with one decimal.
inline constexpr int energyDecimals = 1;

// Per gas and energy step: 0.65 at the gas's own lines, 0.05 elsewhere.
using InteractionTable = std::array<std::array<long double, energyStepCount>, gasCount>;
extern const InteractionTable interactionTable;

// x to the power y as exp(y ln|x|); 0 to the power 0 is 1, to any other power 0.
long double realPower(long double x, long double y);

// Wavelength in nanometres of a photon of `energy` electron volts.
long double wavelengthFor(long double energy);

// The energy step nearest to `energy` (halves to even); throws std::out_of_range
// outside 1.5 .. 3.2 eV.
int energyStep(long double energy);

// Chance per test inside the tube for a gas and an energy: twice the table
// value, so 1.3 at a line (every test interacts) and 0.1 elsewhere.
// Throws std::out_of_range for an unknown gas or an energy outside the range.
long double experimentProbability(int gasIndex, long double energy);

} // namespace sims
