#include "block_letters.h"

#include <algorithm>
#include <array>
#include <map>

namespace tools {
namespace {

using Glyph = std::array<const char*, 7>;

const std::map<char, Glyph>& glyphs()
{
    static const std::map<char, Glyph> table = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
        {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
        {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
        {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
        {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    };
    return table;
}

void drawBlock(Canvas& c, float x, float y, float size, Rgb colour, bool bevel)
{
    if (!bevel) {
        fillRect(c, x, y, x + size, y + size, colour);
        return;
    }
    // A raised tile: light upper-left edges, dark lower-right edges, a hairline gap around it.
    const float gap = std::max(0.5f, size * 0.06f);
    const float edge = std::max(1.0f, size * 0.2f);
    const Rgb light = mix(colour, Rgb{255, 255, 255}, 0.5f);
    const Rgb dark = mix(colour, Rgb{0, 0, 0}, 0.45f);
    const float x0 = x + gap, y0 = y + gap, x1 = x + size - gap, y1 = y + size - gap;
    fillPolygon(c, {{x0, y0}, {x1, y0}, {x1 - edge, y0 + edge}, {x0 + edge, y0 + edge}, {x0 + edge, y1 - edge}, {x0, y1}}, light);
    fillPolygon(c, {{x1, y1}, {x0, y1}, {x0 + edge, y1 - edge}, {x1 - edge, y1 - edge}, {x1 - edge, y0 + edge}, {x1, y0}}, dark);
    fillRect(c, x0 + edge, y0 + edge, x1 - edge, y1 - edge, colour);
}

template <typename Visit>
void forEachBlock(float x, float y, const std::string& text, float block, Visit visit)
{
    for (char ch : text) {
        const auto found = glyphs().find(ch);
        if (found != glyphs().end()) {
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (found->second[static_cast<std::size_t>(row)][column] == '#')
                        visit(x + static_cast<float>(column) * block, y + static_cast<float>(row) * block, row);
        }
        x += 6 * block;
    }
}

} // namespace

float blockTextWidth(const std::string& text, float block)
{
    return text.empty() ? 0 : (6 * static_cast<float>(text.size()) - 1) * block;
}

void drawBlockText(Canvas& c, float x, float y, const std::string& text, const LetterStyle& style)
{
    const float b = style.block;
    if (style.shadow > 0) {
        forEachBlock(x + style.shadow, y + style.shadow, text, b, [&](float bx, float by, int) {
            fillRect(c, bx, by, bx + b, by + b, Rgb{0, 0, 0}, 0.55f);
        });
    }
    forEachBlock(x, y, text, b, [&](float bx, float by, int row) {
        drawBlock(c, bx, by, b, mix(style.top, style.bottom, static_cast<float>(row) / 6.0f), style.bevel);
    });
}

void drawBlockTextCentred(Canvas& c, float centreX, float y, const std::string& text, const LetterStyle& style)
{
    drawBlockText(c, centreX - blockTextWidth(text, style.block) / 2, y, text, style);
}

} // namespace tools::tools
