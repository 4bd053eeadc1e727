#pragma once
// Windows bitmap files written field by field, for the bitmap reader's tests
// and the fuzz targets' seeds.
#include "support/files/dib_image.h"

#include <algorithm>
#include <array>
#include <bit>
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
    std::uint32_t headerSize = 40;              // 108 and 124 write the fields of those headers too; 12 an OS/2 header
    std::uint32_t coloursUsed = 0;
    std::uint32_t compression = 0;              // 3: bit-fields, written after a 40-byte header or inside a longer one
    std::array<std::uint32_t, 3> masks{};       // red, green, blue; all 0: those of the bit count without bit-fields
    std::uint16_t planes = 1;
    std::optional<std::uint32_t> tableEntries;  // default 2^bitCount
    std::uint32_t gap = 0;                      // bytes between colour table and pixels
    std::optional<std::uint32_t> pixelOffset;   // default: where the pixels really start
    std::optional<std::uint32_t> storedRows;    // rows written; default all of them
    // Colour index of picture pixel (x, row stored at position `stored`); above
    // 8 bits, the number of its colour (see trueColour).
    std::function<unsigned(int x, int stored)> index = [](int x, int stored) { return unsigned(x + 3 * stored); };

    std::uint32_t entries() const { return tableEntries.value_or(bitCount <= 8 ? 1u << bitCount : coloursUsed); }
    // The bytes of the information header written: 40 for a size field the writer does not know.
    std::uint32_t headerBytes() const { return headerSize == 12 || headerSize == 108 || headerSize == 124 ? headerSize : 40; }
    bool os2() const { return headerSize == 12; }
    // The masks that place each colour in a pixel.
    std::array<std::uint32_t, 3> pixelMasks() const
    {
        if (masks != std::array<std::uint32_t, 3>{}) return masks;
        if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
        return {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
    std::uint32_t rows() const { return height < 0 ? 0u - std::uint32_t(height) : std::uint32_t(height); }
    std::uint32_t rowSize() const { return (std::uint32_t(width) * bitCount + 31) / 32 * 4; }

    // Table entry i: a colour that tells every entry apart.
    static support::DibColour colour(unsigned i) { return support::DibColour{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7), 0}; }
    // Colour number i of a true-colour picture: blue, green and red all differ.
    static support::DibColour trueColour(unsigned i)
    {
        return support::DibColour{std::uint8_t(i * 5 + 1), std::uint8_t(250 - i * 3), std::uint8_t((i * 11) ^ 0x5A), 0x77};
    }
    // An 8-bit colour value in the bits of `mask`: its top bits when the mask is narrower.
    static std::uint32_t placed(std::uint8_t value, std::uint32_t mask)
    {
        if (mask == 0) return 0;  // no bits for it (a damaged file)
        const int width = std::popcount(mask);
        const std::uint32_t v = width >= 8 ? std::uint32_t(value) << (width - 8) : std::uint32_t(value) >> (8 - width);
        return v << std::countr_zero(mask);
    }
    // What a reader shows for the value `placed` put under `mask`: 8 bits made
    // by repeating a narrower value's bits from the top, or a wider one's top 8.
    static std::uint8_t shownValue(std::uint8_t value, std::uint32_t mask)
    {
        const int width = std::popcount(mask);
        const std::uint32_t stored = placed(value, mask) >> std::countr_zero(mask);
        if (width >= 8) return std::uint8_t(stored >> (width - 8));
        unsigned out = 0;
        for (int bit = 7; bit >= 0; --bit) {
            const int from = width - 1 - (7 - bit) % width;
            out |= ((stored >> from) & 1u) << bit;
        }
        return std::uint8_t(out);
    }
    // The pixel of colour number i; the bits outside the masks (alpha, or unused) are set, so that a reader that draws them shows.
    std::uint32_t pixel(unsigned i) const
    {
        const support::DibColour c = trueColour(i);
        const auto [r, g, b] = pixelMasks();
        const std::uint32_t pixelBits = bitCount == 32 ? 0xFFFFFFFFu : (1u << bitCount) - 1u;
        return placed(c.red, r) | placed(c.green, g) | placed(c.blue, b) | (0x5A5A5A5Au & pixelBits & ~(r | g | b));
    }

    Bytes bytes() const
    {
        Bytes b;
        auto put16 = [&](std::uint32_t v) { b.push_back(std::uint8_t(v)); b.push_back(std::uint8_t(v >> 8)); };
        auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
        const bool masksAfterHeader = compression == 3 && headerBytes() == 40;
        const std::uint32_t pixelStart = 14 + headerBytes() + (masksAfterHeader ? 12 : 0) + (os2() ? 3 : 4) * entries() + gap;
        const std::uint32_t imageSize = rowSize() * rows();
        b.push_back('B');
        b.push_back('M');
        put32(pixelStart + imageSize);
        put32(0);
        put32(pixelOffset.value_or(pixelStart));
        put32(headerSize);
        if (os2()) {
            put16(std::uint32_t(width));
            put16(std::uint32_t(height));
            put16(planes);
            put16(bitCount);
        } else {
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
        }
        const auto [red, green, blue] = pixelMasks();
        if (masksAfterHeader)
            for (std::uint32_t mask : {red, green, blue}) put32(mask);
        if (headerBytes() >= 108) {
            // Version 4: the masks of bit-fields (not used without them), sRGB, no end points or gamma.
            const std::uint32_t alpha = bitCount == 32 ? ~(red | green | blue) : 0u;
            if (compression == 3)
                for (std::uint32_t mask : {red, green, blue, alpha}) put32(mask);
            else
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
            b.insert(b.end(), {c.blue, c.green, c.red});
            if (!os2()) b.push_back(c.reserved);
        }
        b.insert(b.end(), gap, 0xEE);
        const unsigned mask = bitCount <= 8 ? (1u << bitCount) - 1 : 0u;
        for (std::uint32_t s = 0; s < storedRows.value_or(rows()); ++s) {
            Bytes row(rowSize(), 0);
            for (int x = 0; x < width && bitCount <= 8; ++x) {
                const unsigned bit = unsigned(x) * bitCount;
                row[bit / 8] |= std::uint8_t((index(x, int(s)) & mask) << (8 - bitCount - bit % 8));
            }
            for (int x = 0; x < width && bitCount > 8; ++x) {
                const std::uint32_t value = pixel(index(x, int(s)));
                for (unsigned byte = 0; byte < bitCount / 8u; ++byte)
                    row[std::size_t(x) * (bitCount / 8u) + byte] = std::uint8_t(value >> (8 * byte));
            }
            b.insert(b.end(), row.begin(), row.end());
        }
        return b;
    }

    // The colour shown at (x, y), y counted from the top of the picture.
    std::uint32_t shown(int x, int y) const
    {
        const int stored = height > 0 ? int(rows()) - 1 - y : y;
        support::DibColour c = colour(index(x, stored) & ((1u << std::min<unsigned>(bitCount, 8)) - 1));
        if (bitCount > 8) {
            const support::DibColour value = trueColour(index(x, stored));
            const auto [r, g, b] = pixelMasks();
            c = {shownValue(value.blue, b), shownValue(value.green, g), shownValue(value.red, r), 0};
        }
        return 0xFF000000u | (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | c.blue;
    }
};

// The file's bytes as a string.
inline std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace testing_support
