#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace tools {

// A colour with channels 0..255.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb mix(Rgb a, Rgb b, float t);  // a at t = 0, b at t = 1

struct Point {
    float x = 0;
    float y = 0;
};

// A picture drawn with several samples per pixel, so that edges come out smooth.
// All coordinates are in pixels of the final picture.
class Canvas {
public:
    Canvas(int width, int height, int samplesPerSide = 3);

    int width() const { return width_; }
    int height() const { return height_; }

    // Colour and opacity (0..1) of a shape at a point, or none outside it.
    struct Paint {
        Rgb colour;
        float alpha = 1;
    };
    using Shader = std::function<std::optional<Paint>(float x, float y)>;

    // Blends `shader` over every sample inside the box [x0, x1) × [y0, y1).
    void paint(float x0, float y0, float x1, float y1, const Shader& shader);

    // The final picture, one averaged colour per pixel, top row first.
    std::vector<Rgb> pixels() const;

private:
    int width_;
    int height_;
    int samples_;
    std::vector<Rgb> data_;
};

// Shapes over Canvas::paint. `alpha` makes a shape translucent.
void fillRect(Canvas& c, float x0, float y0, float x1, float y1, Rgb colour, float alpha = 1);
void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb colour, float alpha = 1);
void fillPolygon(Canvas& c, const std::vector<Point>& points, Rgb colour, float alpha = 1);
void drawLine(Canvas& c, Point a, Point b, float width, Rgb colour, float alpha = 1);
void drawPolyline(Canvas& c, const std::vector<Point>& points, float width, Rgb colour, float alpha = 1);
// A rectangle shaded from `top` to `bottom`.
void fillVerticalGradient(Canvas& c, float x0, float y0, float x1, float y1, Rgb top, Rgb bottom);

} // namespace tools::tools
