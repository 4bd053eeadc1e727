#pragma once

namespace sims {

// Maps photon energies to integer scroll positions: position p stands for
// the energy p / scale, with scale = 10 to the power of the decimals shown
// (for 1.5 .. 3.2 eV with one decimal: positions 15 .. 32).
class EnergyScale {
public:
    EnergyScale(long double minimum, long double maximum, int decimals);

    long double scale() const { return scale_; }
    int lowPosition() const { return lowPosition_; }
    int highPosition() const { return highPosition_; }

    // The nearest position to `energy` (halves to even), kept within the range.
    int positionFor(long double energy) const;
    long double energyAt(int position) const { return position / scale_; }

private:
    long double scale_;
    int lowPosition_;
    int highPosition_;
};

} // namespace sims
