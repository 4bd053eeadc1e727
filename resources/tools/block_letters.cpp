/*
 * Draws text in blocky capitals. UTF-8 is decoded to code points, each accented capital is split
 * into its base glyph and an accent, and forEachBlock visits every '#' cell of the five-column
 * grids, advancing six blocks per character. Measuring, fitting and centring use the same rule of
 * six blocks per character minus one, so they agree with what drawBlockText paints. When a shadow
 * is requested, drawing walks the text twice, shadow first, so the letters cover it.
 */
#include "block_letters.h"

#include <algorithm>
#include <array>
#include <map>

namespace tools {
namespace {

using Glyph = std::array<const char*, 7>;

// The table is built on first call and shared afterwards. Each glyph is seven rows of five cells,
// top row first, with '#' filled and '.' empty. Characters absent here, space included, paint
// nothing but still take their six-block advance.
const std::map<char32_t, Glyph>& glyphs()
{
    static const std::map<char32_t, Glyph> table = {
        {U'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {U'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {U'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {U'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {U'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {U'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {U'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {U'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {U'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {U'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
        {U'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {U'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {U'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {U'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {U'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {U'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {U'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {U'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {U'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {U'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {U'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {U'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {U'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
        {U'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {U'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {U'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {U'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {U'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {U'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {U'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {U'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {U'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {U'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {U'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {U'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {U'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
        {U'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
        {U'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
        {U'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
        {U'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    };
    return table;
}

// An accent: two rows of blocks over a capital, with a blank row between them
// and the letter's top so that the accent stays apart from it (a cedilla: two
// rows right under the letter).
struct Accent {
    // Two rows of five cells, in the same '#'/'.' form as the glyphs.
    std::array<const char*, 2> rows;
    int firstRow;  // grid row of the upper row; the letter's rows are 0 to 6
};
// With firstRow -3 an accent fills rows -3 and -2, leaving row -1 blank above the letter. The
// diaeresis starts at -2 but its second row is empty, so its dots also sit in row -2. The cedilla
// at 7 fills rows 7 and 8, below the letter's foot at row 6.
constexpr Accent acute{{"...#.", "..#.."}, -3};
constexpr Accent grave{{".#...", "..#.."}, -3};
constexpr Accent circumflex{{"..#..", ".#.#."}, -3};
constexpr Accent diaeresis{{".#.#.", "....."}, -2};
constexpr Accent tilde{{".##.#", "#.##."}, -3};
constexpr Accent cedilla{{"..#..", ".##.."}, 7};

// Pairs the glyph drawn under the accent with one of the accent constants above, which have static
// storage.
struct AccentedLetter {
    char32_t base;
    const Accent* accent;
};

// Only these twenty accented capitals are known. Lower-case letters appear in neither table, so
// they draw as blanks.
const std::map<char32_t, AccentedLetter>& accentedLetters()
{
    static const std::map<char32_t, AccentedLetter> table = {
        {U'Á', {U'A', &acute}},      {U'É', {U'E', &acute}},     {U'Í', {U'I', &acute}},
        {U'Ó', {U'O', &acute}},      {U'Ú', {U'U', &acute}},     {U'À', {U'A', &grave}},
        {U'È', {U'E', &grave}},      {U'Ù', {U'U', &grave}},     {U'Â', {U'A', &circumflex}},
        {U'Ê', {U'E', &circumflex}}, {U'Î', {U'I', &circumflex}}, {U'Ô', {U'O', &circumflex}},
        {U'Û', {U'U', &circumflex}}, {U'Ä', {U'A', &diaeresis}}, {U'Ë', {U'E', &diaeresis}},
        {U'Ï', {U'I', &diaeresis}},  {U'Ö', {U'O', &diaeresis}}, {U'Ü', {U'U', &diaeresis}},
        {U'Ñ', {U'N', &tilde}},      {U'Ç', {U'C', &cedilla}},
    };
    return table;
}

// The characters of UTF-8 `text`; a malformed byte becomes U+FFFD, drawn as a blank.
std::u32string decodeUtf8(const std::string& text)
{
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 1 below 0x80, 2 for 110xxxxx, 3 for 1110xxxx
        // and 4 for 11110xxx. Any other lead, such as a stray continuation byte, gives 0 and is
        // rejected.
        const int length = lead < 0x80            ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // The mask keeps the lead's payload bits. For length 2 it is 0x7F >> 2 = 0x1F (five bits),
        // for 3 it is 0x0F, and for 4 it is 0x07.
        char32_t character = length == 1 ? lead : lead & (0x7Fu >> length);
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        // Each following byte must match 10xxxxxx and adds six bits. Example: E2 82 AC gives 0x2,
        // then (0x2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next >> 6) == 0x2;
            character = (character << 6) | (next & 0x3Fu);
        }
        characters.push_back(ok ? character : U'\uFFFD');
        // On failure only the lead byte is consumed, so the next byte is tried as a new lead. For
        // example, E2 41 yields U+FFFD followed by 'A'.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return characters;
}

// Paints one grid cell of side `size` with its corner at (x, y). Without a bevel it is a plain
// square.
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
    // The light polygon is an L-shaped band along the top and left whose inner corner meets the
    // face. The dark one mirrors it on the bottom and right. The face is filled last over the
    // middle.
    fillPolygon(c, {{x0, y0}, {x1, y0}, {x1 - edge, y0 + edge}, {x0 + edge, y0 + edge}, {x0 + edge, y1 - edge}, {x0, y1}}, light);
    fillPolygon(c, {{x1, y1}, {x0, y1}, {x0 + edge, y1 - edge}, {x1 - edge, y1 - edge}, {x1 - edge, y0 + edge}, {x1, y0}}, dark);
    fillRect(c, x0 + edge, y0 + edge, x1 - edge, y1 - edge, colour);
}

// Calls visit(x, y, row) for each block of `text`; `row` is the block's grid
// row, 0 to 6 for the letter's own blocks, outside that for an accent's.
template <typename Visit>
void forEachBlock(float x, float y, const std::string& text, float block, Visit visit)
{
    // `rows` is either a seven-row glyph or a two-row accent. Every row string is read at columns
    // 0 to 4, so each must hold at least five characters.
    auto visitRows = [&](const auto& rows, int firstRow) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int column = 0; column < 5; ++column)
                if (rows[r][column] == '#') {
                    const int row = firstRow + static_cast<int>(r);
                    visit(x + static_cast<float>(column) * block, y + static_cast<float>(row) * block, row);
                }
    };
    // Every decoded character advances x by six blocks (five for the glyph, one gap), including
    // unknown ones and U+FFFD.
    for (char32_t ch : decodeUtf8(text)) {
        const Accent* accent = nullptr;
        // An accented capital is replaced by its base, so the base glyph is looked up next and the
        // accent is drawn over it.
        if (const auto accented = accentedLetters().find(ch); accented != accentedLetters().end()) {
            ch = accented->second.base;
            accent = accented->second.accent;
        }
        if (const auto found = glyphs().find(ch); found != glyphs().end())
            visitRows(found->second, 0);
        if (accent)
            visitRows(accent->rows, accent->firstRow);
        x += 6 * block;
    }
}

} // namespace

bool hasBlockGlyphs(const std::string& text)
{
    const std::u32string characters = decodeUtf8(text);
    // Space is accepted explicitly because it has no glyph. An empty string gives true, since
    // all_of over nothing holds. A malformed byte decodes to U+FFFD, which has no glyph, so it
    // gives false.
    return std::all_of(characters.begin(), characters.end(), [](char32_t ch) {
        return ch == U' ' || glyphs().count(ch) > 0 || accentedLetters().count(ch) > 0;
    });
}

float blockTextWidth(const std::string& text, float block)
{
    const std::size_t characters = decodeUtf8(text).size();
    // n characters take 6n − 1 blocks, since the gap after the last is dropped: three characters
    // at block 4 give (18 − 1) × 4 = 68 pixels. Decoded characters are counted, so a two-byte É
    // counts once, and accent rows add no width.
    return characters == 0 ? 0 : (6 * static_cast<float>(characters) - 1) * block;
}

void drawBlockText(Canvas& c, float x, float y, const std::string& text, const LetterStyle& style)
{
    const float b = style.block;
    // The shadow pass uses the same walk offset by style.shadow on both axes, so the letters drawn
    // afterwards cover most of it.
    if (style.shadow > 0) {
        forEachBlock(x + style.shadow, y + style.shadow, text, b, [&](float bx, float by, int) {
            fillRect(c, bx, by, bx + b, by + b, Rgb{0, 0, 0}, 0.55f);
        });
    }
    forEachBlock(x, y, text, b, [&](float bx, float by, int row) {
        // Row 0 takes style.top and row 6 style.bottom; row 3 gives down = 0.5, halfway between
        // them. Accent rows -3 to -1 clamp to 0, and cedilla rows 7 and 8 clamp to 6.
        const float down = static_cast<float>(std::clamp(row, 0, 6)) / 6.0f;  // an accent takes its letter's end colour
        drawBlock(c, bx, by, b, mix(style.top, style.bottom, down), style.bevel);
    });
}

float blockToFit(const std::string& text, float block, float width)
{
    const float needed = blockTextWidth(text, block);
    // Width is proportional to block, so scaling block by width / needed makes the text exactly
    // `width` wide. For example, 68 pixels at block 4 fitted into 51 gives block 3. Text that
    // already fits keeps its block, so the result never grows; empty text has needed 0 and also
    // keeps it.
    return needed > width ? block * width / needed : block;
}

void drawBlockTextCentred(Canvas& c, float centreX, float y, const std::string& text, const LetterStyle& style)
{
    // Centring is horizontal only: y remains the top of the letter grid, so accents still rise
    // above it.
    drawBlockText(c, centreX - blockTextWidth(text, style.block) / 2, y, text, style);
}

} // namespace tools::tools
