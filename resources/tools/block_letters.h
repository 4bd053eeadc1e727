#pragma once
#include "picture_canvas.h"

#include <string>

namespace tools {

// Capital letters, digits and a little punctuation drawn from a 5 × 7 grid of
// square blocks. Text is UTF-8. The accented capitals of German, French and
// Spanish (Ä, É, Ñ ...) carry their accent in the three rows above the grid,
// so an accent reaches 3 blocks above the text's top; Ç's cedilla hangs 2
// blocks below its foot. Unknown characters are drawn as blanks.
struct LetterStyle {
    float block = 4;       // side of one grid block, in pixels
    Rgb top;               // colour at the top of a letter ...
    Rgb bottom;            // ... shading to this at its foot
    bool bevel = false;    // draw each block as a raised tile
    float shadow = 0;      // offset of a dark drop shadow; 0 for none
};

// Whether every character of `text` but the space has a glyph.
bool hasBlockGlyphs(const std::string& text);

// Width of `text` in pixels: 5 blocks per character and 1 between characters.
float blockTextWidth(const std::string& text, float block);

// `block`, or the smaller block with which `text` is `width` pixels wide if it
// would be wider.
float blockToFit(const std::string& text, float block, float width);

// Draws `text` with its top-left corner at (x, y).
void drawBlockText(Canvas& c, float x, float y, const std::string& text, const LetterStyle& style);

// Draws `text` centred on x.
void drawBlockTextCentred(Canvas& c, float centreX, float y, const std::string& text, const LetterStyle& style);

} // namespace tools::tools
