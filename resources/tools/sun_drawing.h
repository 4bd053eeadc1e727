#pragma once
#include "picture_canvas.h"

#include <cstdint>

namespace tools {

// A glowing sun disc with its corona and `rays` pointed rays.
void drawSun(Canvas& c, Point centre, float radius, int rays);

// A photon's random walk from the centre of a disc out to its rim, in steps of
// `step` pixels, drawn as a thin zigzag. The walk is repeated with other seeds
// until it leaves within `tolerance` radians of `exitAngle` (0 to the right,
// counter-clockwise, as on a chart). Returns where it left the disc.
Point drawRandomWalk(Canvas& c, Point centre, float radius, float step, float exitAngle, float tolerance, Rgb colour,
                     float width);

// A wavy photon with an arrowhead, from `from` to `to`.
void drawPhotonArrow(Canvas& c, Point from, Point to, float wave, Rgb colour, float width);

} // namespace tools::tools
