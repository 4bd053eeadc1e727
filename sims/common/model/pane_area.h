#pragma once
#include "support/pane_geometry.h"

namespace sims {

// The pixel area of an animation pane. A photon drawn at (x, y) still counts
// as inside up to 12 pixels beyond each edge, so it can leave the pane
// smoothly before its flight ends.
struct PaneArea {
    int width = support::paneSize;
    int height = support::paneSize;

    bool isOutside(int x, int y) const
    {
        return x > width + 12 || x < -12 || y > height + 12 || y < -12;
    }
};

} // namespace sims
