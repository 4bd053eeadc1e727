/*
 * Paints the logo in layers on one canvas: sky gradient, stars kept clear of the sun, the sun, a
 * photon's random walk out of it, a wavy arrow continuing from its exit, then the title lines.
 * Each layer covers the ones before it, so the order of these calls matters.
 */
#include "block_letters.h"
#include "sun_drawing.h"
#include "title_scenes.h"

#include <cmath>
#include <random>

namespace tools {
namespace {

void drawStars(Canvas& c, Point sun, float keepAway)
{
    // A fixed seed gives the same stars on every run.
    std::mt19937 random(2024);
    // random() yields 0 to 2^32 - 1, so dividing by 2^32 gives a fraction below 1, scaled into
    // [lo, hi).
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random()) / 4294967296.0f; };
    for (int i = 0; i < 170; ++i) {
        const Point p{uniform(0, titleWidth), uniform(0, titleHeight)};
        if (std::hypot(p.x - sun.x, p.y - sun.y) < keepAway)
            continue;
        const float brightness = uniform(110, 255);
        const Rgb colour{brightness, brightness, std::min(255.0f, brightness + 25)};
        // Only i = 0, 23, ..., 161 are big, so at most eight stars get a twinkle, and fewer if
        // some of them fall near the sun.
        const bool big = i % 23 == 0;
        fillEllipse(c, p.x, p.y, big ? 1.6f : uniform(0.5f, 1.1f), big ? 1.6f : uniform(0.5f, 1.1f), colour);
        if (big) {  // a twinkle: thin cross
            drawLine(c, {p.x - 5, p.y}, {p.x + 5, p.y}, 0.7f, colour, 0.8f);
            drawLine(c, {p.x, p.y - 5}, {p.x, p.y + 5}, 0.7f, colour, 0.8f);
        }
    }
}

} // namespace

Canvas drawLogoScene(const TitleWords& words)
{
    Canvas c(titleWidth, titleHeight);
    fillVerticalGradient(c, 0, 0, titleWidth, titleHeight, Rgb{3, 5, 26}, Rgb{22, 26, 78});

    const Point sun{168, 200};
    const float radius = 84;
    // Stars within 84 * 1.7 = 142.8 pixels of the sun's centre are skipped.
    drawStars(c, sun, radius * 1.7f);
    drawSun(c, sun, radius, 16);
    const Point exit = drawRandomWalk(c, sun, radius, 7, 0.30f, 0.12f, Rgb{160, 35, 15}, 1.7f);
    // Screen y grows downward, so the y difference is flipped to give a chart-style angle; the
    // arrow then spans 4 to 62 pixels beyond the exit.
    const float out = std::atan2(sun.y - exit.y, exit.x - sun.x);
    drawPhotonArrow(c, {exit.x + 4 * std::cos(out), exit.y - 4 * std::sin(out)},
                    {exit.x + 62 * std::cos(out), exit.y - 62 * std::sin(out)}, 4, Rgb{255, 255, 225}, 2.2f);

    const float textCentre = 465;
    drawBlockTextCentred(c, textCentre, 62, "TAVI",
                         LetterStyle{13, Rgb{255, 228, 110}, Rgb{235, 125, 25}, true, 5});
    drawBlockTextCentred(c, textCentre, 182, "HELIOFLUX",
                         LetterStyle{5.5f, Rgb{215, 235, 255}, Rgb{130, 175, 240}, true, 3});
    drawLine(c, {textCentre - 140, 240}, {textCentre + 140, 240}, 2, Rgb{255, 175, 55});
    // The two lines of words keep their centres and stay `margin` inside the
    // picture; a smaller letter keeps its line's middle where it was.
    const float margin = 12;
    // Centred at 465, the heading may be 2 * (633 - 12 - 465) = 312 pixels wide.
    const float heading = blockToFit(words.heading, 2.8f, 2 * (titleWidth - margin - textCentre));
    // Each unit of shrink lowers the line by 3.5 pixels: size 2.0 gives 253 + 3.5 * 0.8 = 255.8.
    drawBlockTextCentred(c, textCentre, 253 + 3.5f * (2.8f - heading), words.heading,
                         LetterStyle{heading, Rgb{255, 200, 100}, Rgb{255, 160, 60}, false, 0});
    const float footer = blockToFit(words.footer, 2.4f, titleWidth - 2 * margin);
    drawBlockTextCentred(c, titleWidth / 2.0f, 398 + 3.5f * (2.4f - footer), words.footer,
                         LetterStyle{footer, Rgb{160, 180, 230}, Rgb{130, 150, 210}, false, 0});
    return c;
}

} // namespace tools::tools
