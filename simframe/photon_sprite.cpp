/*
 * Moves a dot over a picture by restoring the previous cell from the picture before drawing the
 * new one. lastLeft_ and lastTop_ carry the spot between calls, and stamp sets them too.
 */
#include "simframe/photon_sprite.h"

namespace simframe {

using namespace platform;

PhotonSprite::PhotonSprite(Colour dotColour) : dotBrush_(solidBrush(dotColour)) {}

void PhotonSprite::moveTo(int x, int y, Dc& screen, Dc& picture, bool leaveTrail)
{
    // The first move has no earlier spot to restore.
    if (firstDraw_) {
        firstDraw_ = false;
    } else {
        screen.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, picture, lastLeft_, lastTop_);  // the old spot restored
    }
    lastLeft_ = x - offset;
    lastTop_ = y - offset;
    screen.bitBlt(lastLeft_, lastTop_, cellSize, cellSize, picture, lastLeft_, lastTop_);
    screen.fillRgn(dotRegion_, dotBrush_, lastLeft_, lastTop_);
    if (leaveTrail) picture.fillRgn(dotRegion_, blackBrush, lastLeft_, lastTop_);
}

void PhotonSprite::stamp(int x, int y, Dc& dc)
{
    lastLeft_ = x - offset;
    lastTop_ = y - offset;
    dc.fillRgn(dotRegion_, dotBrush_, lastLeft_, lastTop_);
}

} // namespace simframe
