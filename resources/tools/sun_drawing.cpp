/*
 * Draws the sun motif on a Canvas. drawSun paints its corona ring first, then the rays, then the
 * disc over the rays' bases. drawRandomWalk retries fixed seeds until a walk leaves the disc near
 * the wanted angle, draws that walk and returns where it ended. Callers such as the logo aim
 * drawPhotonArrow from that point.
 */
#include "sun_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace tools {

void drawSun(Canvas& c, Point centre, float radius, int rays)
{
    const float pi = std::numbers::pi_v<float>;
    // Corona: a soft orange glow fading out to twice the radius.
    const float glow = radius * 2.0f;
    c.paint(centre.x - glow, centre.y - glow, centre.x + glow, centre.y + glow,
            [&](float x, float y) -> std::optional<Canvas::Paint> {
                const float r = std::hypot(x - centre.x, y - centre.y);
                if (r < radius || r > glow)
                    return std::nullopt;
                // t falls from 1 at the rim to 0 at twice the radius; at r = 1.5 × radius, t = 0.5
                // and the alpha is 0.6 × 0.25 = 0.15.
                const float t = 1 - (r - radius) / (glow - radius);
                return Canvas::Paint{Rgb{255, 140, 40}, 0.6f * t * t};
            });
    for (int k = 0; k < rays; ++k) {
        // Rays are offset by half a step; with 16 rays the step is 22.5°, so the first ray points
        // at 11.25°.
        const float angle = 2 * pi * static_cast<float>(k) / static_cast<float>(rays) + pi / static_cast<float>(rays);
        // Even k are long and odd k short, so the two kinds alternate around the disc.
        const bool longRay = k % 2 == 0;
        const float length = radius * (longRay ? 1.62f : 1.38f);
        const float half = pi / static_cast<float>(rays) * (longRay ? 0.42f : 0.34f);
        // Bases sit at 0.92 of the radius, inside the disc that is painted afterwards, which hides
        // where the triangles join.
        const float base = radius * 0.92f;
        // y is subtracted so that angles run counter-clockwise on screen.
        const Point tip{centre.x + length * std::cos(angle), centre.y - length * std::sin(angle)};
        const Point left{centre.x + base * std::cos(angle - half), centre.y - base * std::sin(angle - half)};
        const Point right{centre.x + base * std::cos(angle + half), centre.y - base * std::sin(angle + half)};
        fillPolygon(c, {left, tip, right}, longRay ? Rgb{255, 205, 60} : Rgb{255, 150, 35});
    }
    // The disc: bright in the middle, darker and redder towards the limb.
    c.paint(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
            [&](float x, float y) -> std::optional<Canvas::Paint> {
                const float r = std::hypot(x - centre.x, y - centre.y) / radius;
                if (r > 1)
                    return std::nullopt;
                const Rgb middle{255, 250, 205};
                const Rgb body{255, 205, 70};
                const Rgb limb{235, 120, 25};
                // The colour ramps from middle to body over the inner 60% of the radius, then to
                // limb; at r = 0.3 it is halfway between middle and body.
                const Rgb colour = r < 0.6f ? mix(middle, body, r / 0.6f) : mix(body, limb, (r - 0.6f) / 0.4f);
                // Alpha falls to 0 over the last pixel inside the rim; half a pixel in, it is 0.5.
                const float edge = std::clamp((1 - r) * radius, 0.0f, 1.0f);  // soften the rim
                return Canvas::Paint{colour, edge};
            });
}

Point drawRandomWalk(Canvas& c, Point centre, float radius, float step, float exitAngle, float tolerance, Rgb colour,
                     float width)
{
    const float pi = std::numbers::pi_v<float>;
    // Seeds are tried from 1 upward, so the same walk is chosen on every run.
    for (std::uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        std::vector<Point> path{centre};
        Point p = centre;
        // The walk stops at the rim or at 2000 points.
        while (std::hypot(p.x - centre.x, p.y - centre.y) < radius && path.size() < 2000) {
            const float angle = 2 * pi * static_cast<float>(random()) / 4294967296.0f;
            p = {p.x + step * std::cos(angle), p.y + step * std::sin(angle)};
            path.push_back(p);
        }
        const float distance = std::hypot(p.x - centre.x, p.y - centre.y);
        // Walks that never reach the rim, or that reach it in fewer than 90 points, are rejected.
        if (distance < radius || path.size() < 90)
            continue;
        // The angle is chart-style (y flipped), and the remainder wraps the difference into [-π,
        // π]. Example: an exit at -0.1 rad against 0.30 gives an offset of -0.4, beyond a
        // tolerance of 0.12.
        float off = std::atan2(centre.y - p.y, p.x - centre.x) - exitAngle;
        off = std::remainder(off, 2 * pi);
        if (std::fabs(off) > tolerance)
            continue;
        // End the path exactly on the rim.
        const Point last = {centre.x + (p.x - centre.x) * radius / distance, centre.y + (p.y - centre.y) * radius / distance};
        path.back() = last;
        drawPolyline(c, path, width, colour);
        fillEllipse(c, centre.x, centre.y, width * 1.6f, width * 1.6f, colour);
        return last;
    }
}

void drawPhotonArrow(Canvas& c, Point from, Point to, float wave, Rgb colour, float width)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    const Point along{dx / length, dy / length};
    const Point across{-along.y, along.x};
    const float head = width * 4.5f;
    std::vector<Point> points;
    const float waveLength = wave * 3.2f;
    // The shaft is sampled every half pixel up to the arrowhead's base.
    for (float t = 0; t <= length - head; t += 0.5f) {
        // The envelope tapers the wave to zero within one wavelength of either end; in the logo
        // the wavelength is 4 × 3.2 = 12.8 pixels.
        const float s = wave * std::sin(2 * std::numbers::pi_v<float> * t / waveLength) * std::min({1.0f, t / waveLength, (length - head - t) / waveLength});
        points.push_back({from.x + along.x * t + across.x * s, from.y + along.y * t + across.y * s});
    }
    drawPolyline(c, points, width, colour);
    const Point base{to.x - along.x * head, to.y - along.y * head};
    // The head is a triangle whose tip is at `to`, with a base half-width of 0.55 × head.
    fillPolygon(c, {to, {base.x + across.x * head * 0.55f, base.y + across.y * head * 0.55f},
                    {base.x - across.x * head * 0.55f, base.y - across.y * head * 0.55f}}, colour);
}

} // namespace tools::tools
