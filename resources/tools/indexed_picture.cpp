/*
 * Turns a float RGB picture into a palette-indexed bitmap file in three chained steps. First a
 * palette is chosen, either the fixed sixteen colours or fittedPalette's median cut. Then
 * ditherToPalette maps the pixels, given row-major with the top row first. Finally writeBitmapFile
 * stores each index as a bitCount-bit field, so the palette should hold at most 2^bitCount
 * colours.
 */
#include "indexed_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>

namespace tools {
namespace {

std::uint8_t toByte(float v)
{
    // Clamps to 0..255, then rounds to nearest: 127.5 gives 128, −3 gives 0 and 300 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

float distance(const Rgb& a, const Rgb8& b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // A squared distance weighting red, green and blue by 3, 4 and 2, so a green difference counts
    // twice as much as the same blue one. It is only compared, so no square root is needed.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// One box of the median cut: a set of 5-bit colour cells.
struct Box {
    // `cells` holds 15-bit keys with five bits each of red, green and blue, red highest. `weight`
    // is the number of pixels falling in those cells.
    std::vector<std::uint16_t> cells;
    double weight = 0;
};

int channel(std::uint16_t cell, int c)
{
    // c = 0, 1 or 2 selects red, green or blue by shifting 10, 5 or 0 bits. For example, cell
    // 0x7C00 has red 31 and green 0.
    return (cell >> (10 - 5 * c)) & 31;
}

} // namespace

std::vector<Rgb8> standardSixteenColours()
{
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
            {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

std::vector<Rgb8> fittedPalette(const std::vector<Rgb>& pixels, std::size_t count)
{
    std::vector<double> weight(32768, 0);
    std::vector<std::array<double, 3>> sum(32768, {0, 0, 0});
    for (const Rgb& p : pixels) {
        // Each pixel keeps the top five bits of its rounded bytes: (200, 100, 50) becomes 25, 12,
        // 6, which is cell 25·1024 + 12·32 + 6 = 25990. The float sums per cell let each palette
        // colour be a true mean rather than a cell corner.
        const auto cell = static_cast<std::uint16_t>((toByte(p.r) >> 3) << 10 | (toByte(p.g) >> 3) << 5 | (toByte(p.b) >> 3));
        weight[cell] += 1;
        sum[cell][0] += p.r;
        sum[cell][1] += p.g;
        sum[cell][2] += p.b;
    }
    // All occupied cells start in a single box, in ascending key order.
    std::vector<Box> boxes(1);
    for (std::uint16_t cell = 0; cell < 32768; ++cell) {
        if (weight[cell] > 0) {
            boxes[0].cells.push_back(cell);
            boxes[0].weight += weight[cell];
        }
    }
    // The loop ends at `count` boxes, or earlier when no box has a positive score, which needs two
    // cells with different values. Any missing entries are then filled by the final resize.
    while (boxes.size() < count) {
        // Split the box whose colours are most spread out, weighted by how many pixels it holds.
        double bestScore = 0;
        std::size_t best = boxes.size();
        int bestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].cells.size() < 2)
                continue;
            for (int c = 0; c < 3; ++c) {
                int lo = 31, hi = 0;
                for (std::uint16_t cell : boxes[i].cells) {
                    lo = std::min(lo, channel(cell, c));
                    hi = std::max(hi, channel(cell, c));
                }
                // The score is the channel's 5-bit range times the square root of the box's pixel
                // count, with green scaled by 1.2. For example, a range of 10 over 400 pixels
                // scores 200 on red and 240 on green.
                const double score = (hi - lo) * std::sqrt(boxes[i].weight) * (c == 1 ? 1.2 : 1.0);
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                    bestChannel = c;
                }
            }
        }
        if (best == boxes.size())
            break;
        Box& box = boxes[best];
        std::sort(box.cells.begin(), box.cells.end(),
                  [&](std::uint16_t a, std::uint16_t b) { return channel(a, bestChannel) < channel(b, bestChannel); });
        double half = 0;
        std::size_t split = 0;
        // Whole cells are taken in channel order while the running weight stays under half the
        // box's pixels, so the split lands near the weighted median. A cell is never divided.
        while (split + 1 < box.cells.size() && half + weight[box.cells[split]] < box.weight / 2)
            half += weight[box.cells[split++]];
        // Because split stops before the last cell and is raised to at least 1, both halves keep
        // at least one cell.
        split = std::max<std::size_t>(split, 1);
        Box upper;
        upper.cells.assign(box.cells.begin() + static_cast<std::ptrdiff_t>(split), box.cells.end());
        box.cells.resize(split);
        box.weight = 0;
        for (std::uint16_t cell : box.cells)
            box.weight += weight[cell];
        for (std::uint16_t cell : upper.cells)
            upper.weight += weight[cell];
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb8> palette;
    for (const Box& box : boxes) {
        std::array<double, 3> total{0, 0, 0};
        for (std::uint16_t cell : box.cells)
            for (int c = 0; c < 3; ++c)
                total[static_cast<std::size_t>(c)] += sum[cell][static_cast<std::size_t>(c)];
        // Each box becomes the pixel-weighted mean of its cells' summed colours.
        palette.push_back({toByte(static_cast<float>(total[0] / box.weight)), toByte(static_cast<float>(total[1] / box.weight)),
                           toByte(static_cast<float>(total[2] / box.weight))});
    }
    palette.resize(count);  // unused entries stay black
    return palette;
}

IndexedPicture ditherToPalette(const std::vector<Rgb>& pixels, int width, int height, std::vector<Rgb8> palette)
{
    // `out` takes the palette by move and starts with one zero index per pixel. `work` is a copy
    // that absorbs the spread error, leaving `pixels` untouched.
    IndexedPicture out{width, height, std::move(palette), std::vector<std::uint8_t>(pixels.size())};
    std::vector<Rgb> work = pixels;
    auto at = [&](int x, int y) -> Rgb& { return work[static_cast<std::size_t>(y * width + x)]; };
    // Neighbours off the left, right or bottom edge are skipped. No spread goes upward, so y < 0
    // needs no check.
    auto spread = [&](int x, int y, const Rgb& error, float share) {
        if (x < 0 || x >= width || y >= height)
            return;
        Rgb& p = at(x, y);
        p.r += error.r * share;
        p.g += error.g * share;
        p.b += error.b * share;
    };
    for (int y = 0; y < height; ++y) {
        const bool rightward = y % 2 == 0;  // serpentine, so the error does not drift to one side
        const int step = rightward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = rightward ? i : width - 1 - i;
            Rgb p = at(x, y);
            // The accumulated error is clamped before matching, and the new error is measured from
            // the clamped value. Error pushing a channel beyond 0..255 is therefore dropped rather
            // than carried on.
            p = {std::clamp(p.r, 0.0f, 255.0f), std::clamp(p.g, 0.0f, 255.0f), std::clamp(p.b, 0.0f, 255.0f)};
            std::size_t best = 0;
            float bestDistance = std::numeric_limits<float>::max();
            // Ties keep the lower index, because only a strictly smaller distance replaces the
            // current best.
            for (std::size_t k = 0; k < out.palette.size(); ++k) {
                const float d = distance(p, out.palette[k]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            out.indices[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(best);
            const Rgb8& chosen = out.palette[best];
            const Rgb error{p.r - chosen.r, p.g - chosen.g, p.b - chosen.b};
            // The weights 7, 3, 5 and 1 sixteenths sum to one and are mirrored on leftward rows
            // through `step`. For example, a red error of 32 sends 14 ahead, 6 behind and below,
            // 10 below, and 2 ahead and below.
            spread(x + step, y, error, 7.0f / 16);
            spread(x - step, y + 1, error, 3.0f / 16);
            spread(x, y + 1, error, 5.0f / 16);
            spread(x + step, y + 1, error, 1.0f / 16);
        }
    }
    return out;
}

bool writeBitmapFile(const std::string& path, const IndexedPicture& picture, int bitCount)
{
    // 16 entries for 4 bits, 256 for 8.
    const std::uint32_t entries = 1u << bitCount;
    // Rows are padded to whole 32-bit words. Width 100 at 4 bits is 400 bits, and (400 + 31) / 32
    // = 13 words, or 52 bytes.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(picture.width * bitCount) + 31) / 32 * 4;
    const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(picture.height);
    // Pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per table entry:
    // 54 + 64 = 118 for 16 entries.
    const std::uint32_t pixelStart = 14 + 40 + 4 * entries;
    std::vector<std::uint8_t> b;
    // All header fields are little-endian, low byte first.
    auto put16 = [&](std::uint32_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    b.push_back('B');
    b.push_back('M');
    put32(pixelStart + imageSize);
    put32(0);
    put32(pixelStart);
    put32(40);
    put32(static_cast<std::uint32_t>(picture.width));
    // A positive height marks the rows as stored bottom-up, matching the loop below that starts at
    // the picture's last row.
    put32(static_cast<std::uint32_t>(picture.height));
    put16(1);
    put16(static_cast<std::uint32_t>(bitCount));
    put32(0);  // uncompressed
    put32(imageSize);
    put32(2835);  // 72 dots per inch
    put32(2835);
    put32(0);  // all colours of the table are used
    put32(0);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Table entries past the palette are black. Each is stored as blue, green, red, then a
        // zero byte.
        const Rgb8 c = i < picture.palette.size() ? picture.palette[i] : Rgb8{};
        b.insert(b.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowSize, 0);
        for (int x = 0; x < picture.width; ++x) {
            const unsigned index = picture.indices[static_cast<std::size_t>(y * picture.width + x)];
            const unsigned bit = static_cast<unsigned>(x * bitCount);
            // Pixels are packed from the high bits of each byte. At 4 bits, x = 3 is bit 12, in
            // byte 1, shifted by 8 − 4 − 4 = 0 into the low nibble.
            row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (index << (8 - static_cast<unsigned>(bitCount) - bit % 8)));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // Gives the stream state after the write: false if the file could not be opened or the write
    // failed.
    return static_cast<bool>(file);
}

} // namespace tools::tools
