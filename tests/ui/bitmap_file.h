/*
 * Builds a complete bottom-up Windows BMP in memory, with a 40-byte info header, 2^bitCount
 * palette entries and rows padded to four bytes, so a test can check which colour is drawn at the
 * top.
 */
#pragma once
// Small Windows bitmap files for the title-screen tests.
#include "platform/gdi.h"

#include <string>

inline constexpr platform::Colour topColour = qRgb(200, 30, 40);
inline constexpr platform::Colour bottomColour = qRgb(20, 90, 220);

// A bitmap file of width × height whose top row has colour index 1 and every
// other row index 2, stored bottom row first.
inline std::string bitmapFile(int width, int height, int bitCount)
{
    std::string b;
    auto put16 = [&](unsigned v) { b += char(v & 0xFF); b += char((v >> 8) & 0xFF); };
    auto put32 = [&](unsigned v) { put16(v & 0xFFFF); put16(v >> 16); };
    const unsigned entries = 1u << bitCount;
    // Rows round up to whole 4-byte words: width 5 at 4 bits is 20 bits, and (20 + 31) / 32 × 4
    // gives 4 bytes.
    const unsigned rowSize = (unsigned(width) * unsigned(bitCount) + 31) / 32 * 4;
    // The 14-byte file header and the 40-byte info header come first, then 4 bytes per palette
    // entry: at 4 bits that is 54 + 64 = 118.
    const unsigned pixelStart = 54 + 4 * entries;
    b += "BM";
    put32(pixelStart + rowSize * unsigned(height));
    put32(0);
    put32(pixelStart);
    put32(40);
    put32(unsigned(width));
    put32(unsigned(height));
    put16(1);
    put16(unsigned(bitCount));
    for (int i = 0; i < 6; ++i) put32(0);
    for (unsigned i = 0; i < entries; ++i) {
        const platform::Colour c = i == 1 ? topColour : i == 2 ? bottomColour : qRgb(0, 0, 0);
        b += char(qBlue(c));
        b += char(qGreen(c));
        b += char(qRed(c));
        b += '\0';
    }
    for (int stored = 0; stored < height; ++stored) {
        const unsigned index = stored == height - 1 ? 1 : 2;
        std::string row(rowSize, '\0');
        for (int x = 0; x < width; ++x) {
            const unsigned bit = unsigned(x) * unsigned(bitCount);
            // Pixels fill each byte from its high bits: at 4 bits, x = 0 shifts by 4 into the high
            // nibble and x = 1 shifts by 0.
            row[bit / 8] = char(row[bit / 8] | char(index << (8 - unsigned(bitCount) - bit % 8)));
        }
        b += row;
    }
    return b;
}
