/*
 * Draws the sun icon in two forms from one set of constants. sunIcon paints a raster image of any
 * size through QPainter, and sunIconSvg writes an SVG document in the 32-unit design coordinates.
 * Both walk the same twelve rays and disc, so they agree.
 */
#include "resources/icon.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace resources {

namespace {

// The design on a 32-unit square: a dark sky, twelve rays and a disc.
struct Rgb {
    int r, g, b;
};
constexpr double designSize = 32;
constexpr Rgb sky{0, 0, 96};
constexpr Rgb ray{255, 200, 0};
constexpr Rgb disc{255, 230, 0};
constexpr int rayCount = 12;
constexpr double rayWidth = 2;
constexpr double rayInner = 9;
constexpr double rayOuter = 14;
// The disc ends at radius 8 and the rays start at 9, leaving a 1-unit gap along each ray's line.
constexpr double discRadius = 8;
constexpr double centre = designSize / 2;

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }

std::string hex(Rgb c)
{
    // The 8 characters hold "#", six hex digits and the terminator, enough while each channel
    // stays within 0–255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The angle steps by π/6 (30°). For k = 0 the ray points along +x; k = 3 gives π/2, pointing down,
// since y grows downward in both Qt and SVG.
double rayAngle(int k) { return k * M_PI / (rayCount / 2); }

} // namespace

QImage sunIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    // The square is filled before painting, so it is opaque sky everywhere even though the format
    // carries alpha.
    icon.fill(colour(sky));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Maps the 32-unit design onto `size` pixels. For example, size 64 gives a factor of 2, so the
    // disc's radius becomes 16 pixels.
    p.scale(size / designSize, size / designSize);
    p.setPen(QPen(colour(ray), rayWidth));
    for (int k = 0; k < rayCount; ++k) {
        const double a = rayAngle(k);
        p.drawLine(QPointF(centre + rayInner * std::cos(a), centre + rayInner * std::sin(a)),
                   QPointF(centre + rayOuter * std::cos(a), centre + rayOuter * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour(disc));
    p.drawEllipse(QPointF(centre, centre), discRadius, discRadius);
    return icon;
}

QImage TAVIICON() { return sunIcon(static_cast<int>(designSize)); }

std::string sunIconSvg()
{
    const std::string side = number(designSize);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                      "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    svg += "  <rect width=\"" + side + "\" height=\"" + side + "\" fill=\"" + hex(sky) + "\"/>\n";
    svg += "  <g stroke=\"" + hex(ray) + "\" stroke-width=\"" + number(rayWidth) + "\">\n";
    for (int k = 0; k < rayCount; ++k) {
        const double a = rayAngle(k);
        // These are the same endpoints as the raster rays, written with three decimals; for k = 0
        // they run from (25, 16) to (30, 16).
        svg += "    <line x1=\"" + number(centre + rayInner * std::cos(a)) + "\" y1=\"" +
               number(centre + rayInner * std::sin(a)) + "\" x2=\"" + number(centre + rayOuter * std::cos(a)) +
               "\" y2=\"" + number(centre + rayOuter * std::sin(a)) + "\"/>\n";
    }
    svg += "  </g>\n";
    svg += "  <circle cx=\"" + number(centre) + "\" cy=\"" + number(centre) + "\" r=\"" + number(discRadius) +
           "\" fill=\"" + hex(disc) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}

} // namespace resources
