#pragma once
#include "picture_canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A picture of palette indices, top row first.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> indices;
};

// The sixteen colours of a standard 16-colour display, in the usual order.
std::vector<Rgb8> standardSixteenColours();

// A palette of at most `count` colours fitted to the picture (median cut).
std::vector<Rgb8> fittedPalette(const std::vector<Rgb>& pixels, std::size_t count);

// Maps every pixel to the palette, spreading the rounding error to the
// neighbours (Floyd-Steinberg) so that shading survives a small palette.
IndexedPicture ditherToPalette(const std::vector<Rgb>& pixels, int width, int height, std::vector<Rgb8> palette);

// Writes a Windows bitmap file: 40-byte header, a colour table of
// 2^bitCount entries, uncompressed rows bottom row first. Returns false on failure.
bool writeBitmapFile(const std::string& path, const IndexedPicture& picture, int bitCount);

} // namespace tools::tools
