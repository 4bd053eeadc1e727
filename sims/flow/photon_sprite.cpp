/*
 * Moves a dot across the screen through a small cell. Picture pixels are copied into the cell, the
 * dot is painted, and the cell is copied out, so the picture stays free of coloured dots.
 */
#include "sims/flow/photon_sprite.h"

namespace sims {

using namespace platform;

PhotonSprite::PhotonSprite(COLORREF dotColour) : dotBrush_(CreateSolidBrush(dotColour))
{
    cell_.dc().selectBrush(dotBrush_);
}

void PhotonSprite::moveTo(int x, int y, Dc& screen, Dc& picture, bool leaveTrail)
{
    Dc& cell = cell_.dc();
    if (firstDraw_) {
        firstDraw_ = false;
    } else {
        // Restoring the picture at the old place erases the last dot from the screen.
        cell.bitBlt(0, 0, cellSize, cellSize, picture, lastLeft_, lastTop_);
        screen.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, cell, 0, 0);
    }
    lastLeft_ = x - offset;
    lastTop_ = y - offset;
    cell.bitBlt(0, 0, cellSize, cellSize, picture, lastLeft_, lastTop_);
    cell.fillRgn(dotRegion_, dotBrush_);
    screen.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, cell, 0, 0);
    if (leaveTrail) {
        // A trail is marked in the picture as a black dot, which later restores then show.
        cell.fillRgn(dotRegion_, BLACK_BRUSH);
        picture.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, cell, 0, 0);
    }
}

void PhotonSprite::stamp(int x, int y, Dc& dc)
{
    lastLeft_ = x - offset;
    lastTop_ = y - offset;
    Dc& cell = cell_.dc();
    cell.bitBlt(0, 0, cellSize, cellSize, dc, lastLeft_, lastTop_);
    cell.fillRgn(dotRegion_, dotBrush_);
    dc.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, cell, 0, 0);
}

} // namespace sims
