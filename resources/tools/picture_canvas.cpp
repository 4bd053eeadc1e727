/*
 * Draws anti-aliased pictures by supersampling: Canvas keeps samplesPerSide² colour samples per
 * pixel, starting black. Every shape helper hands paint() a bounding box and a shader that says,
 * for each sample centre, whether the shape covers it and with what colour and opacity. paint()
 * blends that over the stored sample. pixels() then averages each pixel's block of samples, so a
 * pixel that is half covered by a shape gets about half its colour.
 */
#include "picture_canvas.h"

#include <algorithm>
#include <cmath>

namespace tools {

Rgb mix(Rgb a, Rgb b, float t)
{
    // Linear interpolation per channel; t outside 0..1 extrapolates, so paint() clamps alpha
    // before calling this.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The buffer holds (width * s) × (height * s) samples, default-constructed Rgb, that is black;
// with s = 3 a 633 × 436 picture stores 2,483,892 samples.
Canvas::Canvas(int width, int height, int samplesPerSide)
    : width_(width), height_(height), samples_(samplesPerSide),
      data_(static_cast<std::size_t>(width * samplesPerSide) * static_cast<std::size_t>(height * samplesPerSide))
{
}

void Canvas::paint(float x0, float y0, float x1, float y1, const Shader& shader)
{
    const int columns = width_ * samples_;
    const int rows = height_ * samples_;
    const float s = static_cast<float>(samples_);
    // The box is converted to sample indices and clipped to the canvas: with s = 3, x0 = 10.2 and
    // x1 = 12.5 give samples 30 to 37. The shader still decides coverage inside that range.
    const int left = std::max(0, static_cast<int>(std::floor(x0 * s)));
    const int right = std::min(columns, static_cast<int>(std::ceil(x1 * s)));
    const int top = std::max(0, static_cast<int>(std::floor(y0 * s)));
    const int bottom = std::min(rows, static_cast<int>(std::ceil(y1 * s)));
    for (int sy = top; sy < bottom; ++sy) {
        // Shaders are called at sample centres in final-pixel units; sample 30 at s = 3 sits at x
        // = 30.5 / 3 ≈ 10.17.
        const float y = (static_cast<float>(sy) + 0.5f) / s;
        for (int sx = left; sx < right; ++sx) {
            const float x = (static_cast<float>(sx) + 0.5f) / s;
            const auto p = shader(x, y);
            if (!p)
                continue;
            Rgb& d = data_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(sx)];
            // Blending moves the stored sample toward the shape's colour by alpha; shapes painted
            // later lie on top.
            d = mix(d, p->colour, std::clamp(p->alpha, 0.0f, 1.0f));
        }
    }
}

std::vector<Rgb> Canvas::pixels() const
{
    std::vector<Rgb> out(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    const std::size_t columns = static_cast<std::size_t>(width_ * samples_);
    // Each of the s² samples counts equally; at s = 3 each one contributes a ninth.
    const float weight = 1.0f / static_cast<float>(samples_ * samples_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Rgb sum;
            for (int j = 0; j < samples_; ++j) {
                for (int i = 0; i < samples_; ++i) {
                    const Rgb& d = data_[static_cast<std::size_t>(y * samples_ + j) * columns +
                                         static_cast<std::size_t>(x * samples_ + i)];
                    sum.r += d.r;
                    sum.g += d.g;
                    sum.b += d.b;
                }
            }
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                {sum.r * weight, sum.g * weight, sum.b * weight};
        }
    }
    return out;
}

void fillRect(Canvas& c, float x0, float y0, float x1, float y1, Rgb colour, float alpha)
{
    // The shader covers every sample in the box, so the rectangle's edges are as sharp as the
    // sample grid.
    c.paint(x0, y0, x1, y1, [&](float, float) { return Canvas::Paint{colour, alpha}; });
}

void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb colour, float alpha)
{
    c.paint(cx - rx, cy - ry, cx + rx, cy + ry, [&](float x, float y) -> std::optional<Canvas::Paint> {
        const float u = (x - cx) / rx;
        const float v = (y - cy) / ry;
        // The point is scaled so that the ellipse becomes the unit circle.
        if (u * u + v * v > 1)
            return std::nullopt;
        return Canvas::Paint{colour, alpha};
    });
}

void fillPolygon(Canvas& c, const std::vector<Point>& points, Rgb colour, float alpha)
{
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    c.paint(x0, y0, x1, y1, [&](float x, float y) -> std::optional<Canvas::Paint> {
        bool inside = false;  // even-odd rule
        // j trails i, starting at the last point, so the closing edge from the last point back to
        // the first is tested too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // The first test keeps only edges that straddle the horizontal through y, which also
            // keeps b.y - a.y from being zero; the second counts crossings to the right of x.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        if (!inside)
            return std::nullopt;
        return Canvas::Paint{colour, alpha};
    });
}

void drawLine(Canvas& c, Point a, Point b, float width, Rgb colour, float alpha)
{
    const float r = width / 2;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    c.paint(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [&](float x, float y) -> std::optional<Canvas::Paint> {
                // t projects the sample onto the segment; clamping it to 0..1 gives round caps,
                // and a zero-length segment becomes a disc of radius width/2.
                float t = lengthSquared > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / lengthSquared : 0;
                t = std::clamp(t, 0.0f, 1.0f);
                const float ex = a.x + t * dx - x;
                const float ey = a.y + t * dy - y;
                if (ex * ex + ey * ey > r * r)
                    return std::nullopt;
                return Canvas::Paint{colour, alpha};
            });
}

void drawPolyline(Canvas& c, const std::vector<Point>& points, float width, Rgb colour, float alpha)
{
    // Each segment is painted separately, so with alpha below 1 the overlapping caps at the joints
    // blend twice and come out denser.
    for (std::size_t i = 1; i < points.size(); ++i)
        drawLine(c, points[i - 1], points[i], width, colour, alpha);
}

void fillVerticalGradient(Canvas& c, float x0, float y0, float x1, float y1, Rgb top, Rgb bottom)
{
    c.paint(x0, y0, x1, y1, [&](float, float y) {
        // No alpha is given, so the gradient is opaque and replaces whatever was beneath it.
        return Canvas::Paint{mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f))};
    });
}

} // namespace tools::tools
