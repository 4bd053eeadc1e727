/*
 * Draws one photon frame through a small off-screen block of size by size pixels. The block at the
 * erase corner is copied from the picture and sent to the screen. The block at the draw corner is
 * then copied, has the round outline filled on it, and is sent too.
 */
#include "sims/common/photon_drawing.h"

namespace sims {

using namespace platform;

// The outline is an ellipse that fills the whole block, so the photon appears as a circle whose
// diameter is size.
PhotonDrawing::PhotonDrawing(int size, Colour hatchColour)
    : size_(size), block_(size, size), hatch_(hatchBrush(hatchColour)),
      outline_(Region::ellipse(0, 0, size, size))
{
}

void PhotonDrawing::draw(const sims::PhotonFrame& frame, Dc& screen, Dc& picture)
{
    block_.dc().bitBlt(0, 0, size_, size_, picture, frame.eraseX, frame.eraseY);
    screen.bitBlt(frame.eraseX, frame.eraseY, size_, size_, block_.dc(), 0, 0);

    block_.dc().bitBlt(0, 0, size_, size_, picture, frame.drawX, frame.drawY);
    block_.dc().fillRgn(outline_, frame.flash ? blackBrush : hatch_);
    screen.bitBlt(frame.drawX, frame.drawY, size_, size_, block_.dc(), 0, 0);
}

} // namespace sims
