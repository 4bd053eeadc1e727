/*
 * Converts between energies and integer scroll positions by multiplying by a power of ten and
 * rounding halves to even.
 */
#include "sims/emission/model/energy_scale.h"

#include "sims/emission/model/experiment_table.h"
#include "support/rounding.h"

namespace sims {

EnergyScale::EnergyScale(long double minimum, long double maximum, int decimals)
    : scale_(realPower(10.0L, decimals)),
      lowPosition_(static_cast<int>(support::roundEven(scale_ * minimum))),
      highPosition_(static_cast<int>(support::roundEven(scale_ * maximum)))
{
}

int EnergyScale::positionFor(long double energy) const
{
    const long double exact = scale_ * energy;
    // Clamped before rounding, so that values far outside never reach the conversion.
    if (!(exact >= lowPosition_)) return lowPosition_;
    if (exact > highPosition_) return highPosition_;
    return static_cast<int>(support::roundEven(exact));
}

} // namespace sims
