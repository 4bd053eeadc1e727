/*
 * Moves the emission photon and turns each position into a drawing: place sets the position and
 * per-step offsets, move adds them and rounds, and draw returns the previous corner to erase with
 * the new one, flashing once after redirect.
 */
#include "sims/common/model/emission_photon.h"

#include "support/rounding.h"

#include <cmath>

namespace sims {

EmissionPhoton::EmissionPhoton(int size, int x, int y, long double direction, long double speed)
    : size_(size), savedX_(x - 7), savedY_(y - 7)
{
    place(x, y, direction, speed);
}

void EmissionPhoton::place(int x, int y, long double direction, long double speed)
{
    x_ = x;
    y_ = y;
    exactX_ = x;
    exactY_ = y;
    stepX_ = speed * std::cos(direction);
    stepY_ = -speed * std::sin(direction);  // screen y grows downwards
}

void EmissionPhoton::move()
{
    exactX_ += stepX_;
    exactY_ += stepY_;
    x_ = static_cast<int>(support::roundEven(exactX_));
    y_ = static_cast<int>(support::roundEven(exactY_));
}

void EmissionPhoton::redirect(int x, int y, long double direction, long double speed)
{
    place(x, y, direction, speed);
    flashPending_ = true;
}

PhotonFrame EmissionPhoton::draw()
{
    PhotonFrame frame;
    frame.eraseX = savedX_;
    frame.eraseY = savedY_;
    // With size 8 at x 100 the block starts at 96, and it is kept so the next drawing erases it.
    savedX_ = x_ - size_ / 2;
    savedY_ = y_ - size_ / 2;
    frame.drawX = savedX_;
    frame.drawY = savedY_;
    frame.flash = flashPending_;
    flashPending_ = false;
    return frame;
}

} // namespace sims
