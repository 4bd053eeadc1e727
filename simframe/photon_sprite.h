#pragma once
// The photon of the energy-flow and diffusion panes: a small red dot drawn on
// the screen over the pane's picture, able to leave black trail dots in the
// picture and to stamp itself into a picture. The dot is a small elliptic
// region filled straight into the pixels of a 5 x 5 cell.
#include "platform/gdi.h"

namespace simframe {

class PhotonSprite {
public:
    explicit PhotonSprite(platform::Colour dotColour);

    // Shows the dot near (x, y) on `screen`, first putting back the spot where
    // it was last shown (from `picture`); with `leaveTrail`, the picture keeps
    // a black dot at the new spot.
    void moveTo(int x, int y, platform::Dc& screen, platform::Dc& picture, bool leaveTrail);
    // Draws the dot near (x, y) into `dc`, restoring nothing.
    void stamp(int x, int y, platform::Dc& dc);

    // The cell's top-left corner for a dot at (x, y).
    static constexpr int offset = 3;

    static constexpr int cellSize = 5;

private:
    platform::Brush dotBrush_;
    platform::Region dotRegion_ = platform::Region::ellipse(1, 1, 5, 5);
    int lastLeft_ = -10;
    int lastTop_ = -10;
    bool firstDraw_ = true;
};

} // namespace simframe
