#pragma once
#include "sims/common/model/pane_area.h"

namespace sims {

// The gas tube in the middle of the emission pane; the lamp, the tube's
// middle and the detector lie on the line y = centerY.
struct TubeGeometry {
    int cellLeft = 0;
    int cellTop = 0;
    int cellRight = 0;
    int cellBottom = 0;
    int centerY = 0;

    // A 60 x 260 tube centred in the pane (162, 62, 222, 322 and 192 for 385 x 385).
    static TubeGeometry forPane(const PaneArea& area)
    {
        TubeGeometry t;
        t.cellLeft = (area.width - 60) / 2;
        t.cellTop = (area.height - 260) / 2;
        t.cellRight = t.cellLeft + 60;
        t.cellBottom = t.cellTop + 260;
        t.centerY = area.height / 2;
        return t;
    }

    // Where the gas acts: 6 pixels in from the tube's walls, all strict.
    bool insideTube(int x, int y) const
    {
        return cellLeft + 6 < x && x < cellRight - 6 && cellTop + 6 < y && y < cellBottom - 6;
    }

    // A photon that left the pane here reached the detector: right of the
    // tube, within 2 pixels of the centre line.
    bool atDetector(int x, int y) const
    {
        return x > cellRight + 6 && centerY - 3 < y && y < centerY + 3;
    }
};

} // namespace sims
