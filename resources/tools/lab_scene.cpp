/*
 * Paints the laboratory title picture on a titleWidth × titleHeight canvas. It shows a room with a
 * tiled floor, a chart of the Sun's layers, a sign and an absorption spectrum, a window, and, on a
 * bench, a lamp shining through a gas tube towards a detector. drawLaboratoryScene calls the
 * helpers back to front, so each paints over the ones before it. The three texts in TitleWords are
 * shrunk with blockToFit to stay on their boards.
 */
#include "block_letters.h"
#include "sun_drawing.h"
#include "title_scenes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace tools {
namespace {

const Rgb black{0, 0, 0};
const Rgb white{255, 255, 255};

void fillRoundedRect(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb colour)
{
    c.paint(x0, y0, x1, y1, [&](float x, float y) -> std::optional<Canvas::Paint> {
        // dx and dy measure how far a point lies outside the rectangle inset by radius; both are
        // zero inside it. Only points farther than radius from that rectangle are skipped, which
        // rounds just the four corners. With radius 3, a point 3 left of and 3 above an inset
        // corner is 4.24 away and stays unpainted.
        const float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
        const float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
        if (dx * dx + dy * dy > radius * radius)
            return std::nullopt;
        return Canvas::Paint{colour};
    });
}

// A cubic curve through four control points, as a polyline (cables).
std::vector<Point> curve(Point a, Point b, Point c, Point d)
{
    std::vector<Point> points;
    // Samples the curve at 41 evenly spaced t from 0 to 1, so it starts at a and ends at d, while
    // b and c only pull it.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40, u = 1 - t;
        points.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
    return points;
}

// Colour of visible light of a wavelength in nanometres (approximate).
Rgb spectrumColour(float nm)
{
    struct Stop { float nm; Rgb colour; };
    const Stop stops[] = {{400, {110, 0, 150}}, {440, {40, 20, 255}}, {480, {0, 160, 255}}, {510, {0, 230, 80}},
                          {560, {210, 240, 0}}, {590, {255, 190, 0}}, {630, {255, 60, 0}}, {700, {150, 0, 0}}};
    // Interpolates linearly between the surrounding stops: 460 nm lies halfway from 440 to 480, so
    // those colours are mixed at 0.5. Past 700 nm the last stop's colour is returned. The callers
    // here pass 400 to 700.
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (nm <= stops[i].nm)
            return mix(stops[i - 1].colour, stops[i].colour, (nm - stops[i - 1].nm) / (stops[i].nm - stops[i - 1].nm));
    return stops[std::size(stops) - 1].colour;
}

void drawRoom(Canvas& c)
{
    // The wall gradient runs to y 330 with a skirting band from 320 to 330; the floor fills the
    // rest.
    fillVerticalGradient(c, 0, 0, titleWidth, 330, Rgb{216, 214, 196}, Rgb{186, 184, 166});
    fillRect(c, 0, 320, titleWidth, 330, Rgb{110, 88, 66});
    // Floor tiles in perspective towards a point at eye level.
    const float centreX = titleWidth / 2.0f, horizon = 140;
    c.paint(0, 330, titleWidth, titleHeight, [&](float x, float y) {
        // depth falls as y moves down from the horizon at 140, so rows of tiles grow towards the
        // viewer: at y 330, along is 1900/190 = 10, and at y 400 it is 7. Scaling the x offset by
        // depth makes the tile columns converge on centreX. The +100 moves across away from zero,
        // where a negative value would make % 2 return −1.
        const float depth = 1 / (y - horizon);
        const int across = static_cast<int>(std::floor((x - centreX) * depth * 6 + 100));
        const int along = static_cast<int>(std::floor(depth * 1900));
        const bool dark = (across + along) % 2 == 0;
        const Rgb tile = dark ? Rgb{128, 112, 96} : Rgb{160, 146, 126};
        // The darkening is (436 − y) / 300 capped at 0.3: y 330 gives 0.35, clamped to 0.3, and it
        // fades to 0 at y 436.
        return Canvas::Paint{mix(tile, Rgb{90, 78, 66}, std::clamp((436 - y) / 300, 0.0f, 0.3f))};
    });
}

void drawSunChart(Canvas& c, const TitleWords& words)
{
    fillRect(c, 18, 12, 214, 138, Rgb{95, 64, 38});
    fillRect(c, 24, 18, 208, 132, Rgb{247, 244, 230});
    // Two lines centred left of the drawing, both with the letter that fits the
    // longer one; smaller letters keep the pair's middle and its spacing in blocks.
    const float column = 65.75f, columnWidth = 66;
    const float block =
        std::min(blockToFit(words.chartTop, 3.5f, columnWidth), blockToFit(words.chartBottom, 3.5f, columnWidth));
    const float scale = block / 3.5f;
    // scale is 1 at the full 3.5-pixel block. The pair is 56.5 pixels high at full size: the
    // second line's 32-pixel offset plus 7 rows of 3.5. It moves down by half the height it loses,
    // so scale 0.8 starts at 42 + 5.65 = 47.65.
    const float top = 42 + (56.5f - 56.5f * scale) / 2;
    const LetterStyle ink{block, Rgb{60, 50, 110}, Rgb{60, 50, 110}};
    drawBlockTextCentred(c, column, top, words.chartTop, ink);
    drawBlockTextCentred(c, column, top + 32 * scale, words.chartBottom, ink);
    const Point centre{152, 75};
    const float r = 50;
    fillEllipse(c, centre.x, centre.y, r, r, Rgb{232, 112, 38});  // convective zone
    // Twelve light rings at 0.85 r, each a 5-pixel disc with a 2.8-pixel disc of the zone colour
    // inside it.
    for (int k = 0; k < 12; ++k) {                                 // its rolling cells
        const float a = 6.2832f * static_cast<float>(k) / 12;
        const float m = r * 0.85f;
        fillEllipse(c, centre.x + m * std::cos(a), centre.y + m * std::sin(a), 5, 5, Rgb{250, 150, 60});
        fillEllipse(c, centre.x + m * std::cos(a), centre.y + m * std::sin(a), 2.8f, 2.8f, Rgb{232, 112, 38});
    }
    fillEllipse(c, centre.x, centre.y, r * 0.7f, r * 0.7f, Rgb{255, 196, 80});  // radiative zone
    drawRandomWalk(c, centre, r * 0.7f, 3.5f, 2.3f, 0.3f, Rgb{170, 60, 20}, 1.0f);
    fillEllipse(c, centre.x, centre.y, r * 0.25f, r * 0.25f, Rgb{255, 248, 200});  // core
}

void drawSignAndSpectrum(Canvas& c, const TitleWords& words)
{
    fillRect(c, 234, 12, 446, 56, Rgb{196, 170, 110});
    fillRect(c, 238, 16, 442, 52, Rgb{36, 78, 58});
    // 192 is the 204-pixel board, from 238 to 442, less 6 on each side.
    const float block = blockToFit(words.sign, 4.4f, 192);  // 6 pixels clear of each end of the board
    // 3.5 × (4.4 − block) is half of the 7 rows' lost height, so smaller text stays vertically
    // centred. The shadow offset shrinks in the same proportion as the block.
    drawBlockTextCentred(c, 340, 19 + 3.5f * (4.4f - block), words.sign,
                         LetterStyle{block, Rgb{250, 240, 200}, Rgb{225, 205, 150}, false, 1.5f * (block / 4.4f)});

    fillRect(c, 234, 64, 446, 108, Rgb{70, 70, 76});
    fillRect(c, 240, 70, 440, 102, Rgb{12, 12, 18});
    const float left = 248, right = 432;
    c.paint(left, 74, right, 98, [&](float x, float) {
        // x maps linearly from left to right onto 400–700 nm, so the strip's midpoint at 340 shows
        // 550 nm.
        return Canvas::Paint{spectrumColour(400 + (x - left) / (right - left) * 300)};
    });
    // Each line is placed with the same mapping and drawn 2.4 pixels wide; 656 nm lands at 248 +
    // 256/300 × 184 ≈ 405.
    for (float nm : {410.0f, 434.0f, 486.0f, 656.0f})  // hydrogen's lines, dark where the gas absorbs
        fillRect(c, left + (nm - 400) / 300 * (right - left) - 1.2f, 74, left + (nm - 400) / 300 * (right - left) + 1.2f, 98, black);
}

void drawWindow(Canvas& c)
{
    const Rgb frame{238, 238, 232};
    fillRect(c, 470, 10, 610, 128, frame);
    fillVerticalGradient(c, 477, 17, 603, 122, Rgb{90, 150, 230}, Rgb{175, 212, 245});
    drawSun(c, {506, 44}, 12, 12);
    for (const auto& [x, y, rx, ry] : {std::tuple{566.0f, 95.0f, 20.0f, 9.0f}, std::tuple{582.0f, 89.0f, 14.0f, 10.0f},
                                       std::tuple{551.0f, 99.0f, 12.0f, 6.0f}})
        fillEllipse(c, x, y, rx, ry, Rgb{250, 250, 252});
    // The mullion and transom are painted after the sky, sun and clouds, so the frame's cross lies
    // over them.
    fillRect(c, 537, 17, 543, 122, frame);
    fillRect(c, 477, 66, 603, 72, frame);
    fillRect(c, 464, 126, 616, 133, Rgb{205, 200, 190});  // sill
}

void drawBench(Canvas& c)
{
    // The floor shadow is painted first so the legs cover it.
    fillEllipse(c, 316, 398, 300, 14, black, 0.25f);  // shadow on the floor
    for (float x : {40.0f, 578.0f})
        fillVerticalGradient(c, x, 282, x + 16, 396, Rgb{130, 88, 50}, Rgb{95, 62, 36});
    fillRect(c, 56, 340, 578, 348, Rgb{110, 74, 42});  // foot rail
    fillRect(c, 18, 258, 615, 266, Rgb{196, 146, 92});  // top
    // The front apron from 266 to 284 overlaps the tops of the legs, which start at 282.
    fillVerticalGradient(c, 18, 266, 615, 284, Rgb{150, 100, 58}, Rgb{120, 80, 45});
}

void drawLamp(Canvas& c)
{
    // Light from the lamp towards the tube.
    fillPolygon(c, {{136, 162}, {274, 140}, {274, 212}, {136, 190}}, Rgb{255, 240, 150}, 0.28f);
    fillRoundedRect(c, 48, 250, 122, 260, 3, Rgb{55, 55, 62});
    fillRect(c, 80, 196, 90, 252, Rgb{100, 100, 108});
    fillRoundedRect(c, 50, 150, 130, 202, 8, Rgb{74, 80, 94});
    fillRect(c, 58, 154, 122, 158, Rgb{120, 128, 145});
    for (float y : {168.0f, 176.0f, 184.0f})
        fillRect(c, 60, y, 100, y + 2.5f, Rgb{45, 48, 58});
    fillEllipse(c, 132, 176, 16, 22, Rgb{255, 220, 110}, 0.35f);
    fillEllipse(c, 132, 176, 7, 17, Rgb{255, 250, 215});
}

void drawGasTube(Canvas& c)
{
    const float x0 = 274, x1 = 316, top = 128, bottom = 236;
    const float mid = (x0 + x1) / 2;
    fillEllipse(c, mid, 180, 42, 68, Rgb{255, 90, 130}, 0.18f);  // the glow of the gas
    const Rgb gas{236, 72, 110};
    // The rectangle stops 20 pixels short of `bottom`, and an ellipse with vertical radius 20
    // centred there rounds the foot down to exactly `bottom`.
    fillRect(c, x0, top, x1, bottom - 20, gas);
    fillEllipse(c, mid, bottom - 20, (x1 - x0) / 2, 20, gas);
    fillRect(c, x0 + 7, top + 8, x0 + 12, bottom - 26, white, 0.75f);  // reflection on the glass
    fillRect(c, x1 - 8, top + 8, x1 - 5, bottom - 30, Rgb{255, 190, 205}, 0.6f);
    fillRoundedRect(c, x0 + 3, top - 16, x1 - 3, top + 4, 4, Rgb{30, 30, 34});  // stopper
    // Holder and clamp.
    fillRoundedRect(c, 256, 234, 334, 260, 3, Rgb{160, 110, 62});
    fillRect(c, 256, 234, 334, 238, Rgb{190, 140, 88});
    fillRect(c, x0 - 4, 196, x1 + 4, 204, Rgb{150, 150, 160});
}

void drawPowerSupply(Canvas& c)
{
    fillRoundedRect(c, 346, 202, 424, 260, 5, Rgb{58, 88, 128});
    fillRect(c, 352, 207, 418, 211, Rgb{95, 128, 170});
    fillEllipse(c, 372, 240, 10, 10, Rgb{220, 220, 225});
    drawLine(c, {372, 240}, {378, 233}, 2, black);
    fillEllipse(c, 398, 246, 4.5f, 4.5f, Rgb{200, 30, 30});
    fillEllipse(c, 412, 246, 4.5f, 4.5f, Rgb{20, 20, 20});
    drawBlockText(c, 356, 216, "HV", LetterStyle{2, Rgb{240, 240, 240}, Rgb{240, 240, 240}});
    // Both cables run from the red and black terminals at the lower right to points near the
    // tube's stopper; the middle control points pull them up and over.
    drawPolyline(c, curve({398, 246}, {390, 170}, {330, 96}, {300, 114}), 2, Rgb{190, 30, 30});
    drawPolyline(c, curve({412, 246}, {418, 160}, {346, 88}, {290, 112}), 2, Rgb{25, 25, 25});
}

void drawDetector(Canvas& c)
{
    fillRoundedRect(c, 484, 252, 540, 260, 3, Rgb{55, 55, 62});
    fillRect(c, 506, 200, 518, 254, Rgb{100, 100, 108});
    fillRoundedRect(c, 470, 146, 566, 206, 8, Rgb{48, 58, 80});
    fillRect(c, 478, 150, 558, 154, Rgb{90, 104, 135});
    // The eye that looks back at the tube.
    const Point eye{470, 176};
    c.paint(eye.x - 22, eye.y - 12, eye.x + 22, eye.y + 12, [&](float x, float y) -> std::optional<Canvas::Paint> {
        // The half-height 12 × (1 − (dx/22)²) is 12 at the centre and 0 at ±22 pixels, giving a
        // pointed almond. For example, 11 pixels off centre the half-height is 9.
        const float half = 12 * (1 - ((x - eye.x) / 22) * ((x - eye.x) / 22));
        if (std::fabs(y - eye.y) > half)
            return std::nullopt;
        return Canvas::Paint{Rgb{250, 250, 245}};
    });
    fillEllipse(c, eye.x - 3, eye.y, 8, 8, Rgb{50, 120, 200});
    fillEllipse(c, eye.x - 3, eye.y, 3.8f, 3.8f, black);
    fillEllipse(c, eye.x - 5, eye.y - 3, 1.6f, 1.6f, white);
    // Count read-out.
    fillRect(c, 498, 164, 556, 190, Rgb{10, 20, 12});
    drawBlockText(c, 504, 170, "0042", LetterStyle{2, Rgb{90, 255, 110}, Rgb{60, 210, 80}});
    drawPolyline(c, curve({560, 200}, {580, 230}, {590, 240}, {600, 258}), 2.5f, Rgb{25, 25, 25});
}

void drawPhotons(Canvas& c)
{
    const Rgb red{220, 20, 40};
    // The photons are drawn last, over every instrument.
    drawPhotonArrow(c, {322, 176}, {440, 176}, 3, red, 1.8f);  // on its way to the detector
    drawPhotonArrow(c, {318, 150}, {352, 128}, 3, red, 1.8f);  // scattered by the gas
    drawPhotonArrow(c, {272, 214}, {228, 240}, 3, red, 1.8f);
}

} // namespace

Canvas drawLaboratoryScene(const TitleWords& words)
{
    Canvas c(titleWidth, titleHeight);
    drawRoom(c);
    drawSunChart(c, words);
    drawSignAndSpectrum(c, words);
    drawWindow(c);
    drawBench(c);
    drawLamp(c);
    drawPowerSupply(c);
    // The gas tube is drawn after the power supply, so its stopper, from 112 to 132, covers the
    // cable ends that finish at y 112 and 114.
    drawGasTube(c);
    drawDetector(c);
    drawPhotons(c);
    return c;
}

} // namespace tools::tools
