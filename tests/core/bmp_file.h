#pragma once
// Windows bitmap files written field by field, for the bitmap reader's tests
// and the fuzz targets' seeds.
#include "support/files/dib_image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// A bitmap to write: every field a test may want to get wrong on purpose.
struct BmpFile {
    std::int32_t width = 4;
    std::int32_t height = 3;
    std::uint16_t bitCount = 8;
    std::uint32_t headerSize = 40;              // 108 and 124 write the fields of those headers too
    std::uint32_t coloursUsed = 0;
    std::uint32_t compression = 0;
    std::uint16_t planes = 1;
    std::optional<std::uint32_t> tableEntries;  // default 2^bitCount
    std::uint32_t gap = 0;                      // bytes between colour table and pixels
    std::optional<std::uint32_t> pixelOffset;   // default: where the pixels really start
    std::optional<std::uint32_t> storedRows;    // rows written; default all of them
    // Colour index of picture pixel (x, row stored at position `stored`); for
    // 24 and 32 bits, the number of its colour (see trueColour).
    std::function<unsigned(int x, int stored)> index = [](int x, int stored) { return unsigned(x + 3 * stored); };

    std::uint32_t entries() const { return tableEntries.value_or(bitCount <= 8 ? 1u << bitCount : coloursUsed); }
    // The bytes of the information header written: the size field says 12 for an OS/2 header, but 40 are written.
    std::uint32_t headerBytes() const { return headerSize == 108 || headerSize == 124 ? headerSize : 40; }
    std::uint32_t rows() const { return height < 0 ? 0u - std::uint32_t(height) : std::uint32_t(height); }
    std::uint32_t rowSize() const { return (std::uint32_t(width) * bitCount + 31) / 32 * 4; }

    // Table entry i: a colour that tells every entry apart.
    static support::DibColour colour(unsigned i) { return support::DibColour{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7), 0}; }
    // Colour number i of a true-colour picture: blue, green and red all differ, and
    // the fourth byte of a 32-bit pixel is not zero, so that a reader that draws it shows.
    static support::DibColour trueColour(unsigned i)
    {
        return support::DibColour{std::uint8_t(i * 5 + 1), std::uint8_t(250 - i * 3), std::uint8_t((i * 11) ^ 0x5A), 0x77};
    }

    Bytes bytes() const
    {
        Bytes b;
        auto put16 = [&](std::uint32_t v) { b.push_back(std::uint8_t(v)); b.push_back(std::uint8_t(v >> 8)); };
        auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
        const std::uint32_t pixelStart = 14 + headerBytes() + 4 * entries() + gap;
        const std::uint32_t imageSize = rowSize() * rows();
        b.push_back('B');
        b.push_back('M');
        put32(pixelStart + imageSize);
        put32(0);
        put32(pixelOffset.value_or(pixelStart));
        put32(headerSize);
        put32(std::uint32_t(width));
        put32(std::uint32_t(height));
        put16(planes);
        put16(bitCount);
        put32(compression);
        put32(imageSize);
        put32(2835);
        put32(2835);
        put32(coloursUsed);
        put32(0);
        if (headerBytes() >= 108) {
            // Version 4: the masks of bit-fields (not used without them), sRGB, no end points or gamma.
            for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put32(mask);
            put32(0x73524742);  // 'sRGB'
            b.insert(b.end(), 36 + 12, 0);
        }
        if (headerBytes() >= 124) {
            put32(4);  // rendering intent: pictures
            put32(0);  // no profile
            put32(0);
            put32(0);
        }
        for (unsigned i = 0; i < entries(); ++i) {
            const support::DibColour c = colour(i);
            b.insert(b.end(), {c.blue, c.green, c.red, c.reserved});
        }
        b.insert(b.end(), gap, 0xEE);
        const unsigned mask = bitCount <= 8 ? (1u << bitCount) - 1 : 0u;
        for (std::uint32_t s = 0; s < storedRows.value_or(rows()); ++s) {
            Bytes row(rowSize(), 0);
            for (int x = 0; x < width && bitCount <= 8; ++x) {
                const unsigned bit = unsigned(x) * bitCount;
                row[bit / 8] |= std::uint8_t((index(x, int(s)) & mask) << (8 - bitCount - bit % 8));
            }
            for (int x = 0; x < width && (bitCount == 24 || bitCount == 32); ++x) {
                const support::DibColour c = trueColour(index(x, int(s)));
                const std::size_t at = std::size_t(x) * (bitCount / 8u);
                row[at] = c.blue;
                row[at + 1] = c.green;
                row[at + 2] = c.red;
                if (bitCount == 32) row[at + 3] = c.reserved;
            }
            b.insert(b.end(), row.begin(), row.end());
        }
        return b;
    }

    // The colour shown at (x, y), y counted from the top of the picture.
    std::uint32_t shown(int x, int y) const
    {
        const int stored = height > 0 ? int(rows()) - 1 - y : y;
        const support::DibColour c = bitCount > 8 ? trueColour(index(x, stored)) : colour(index(x, stored) & ((1u << bitCount) - 1));
        return 0xFF000000u | (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | c.blue;
    }
};

// The file's bytes as a string.
inline std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace testing_support
