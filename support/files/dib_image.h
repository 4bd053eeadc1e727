#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace support {

// The information header of a Windows bitmap file: the 40 bytes of Windows 3's
// header, which begin the version 4 and 5 headers (108 and 124 bytes) too, and
// the colour masks of true-colour pixels. An OS/2 header (12 bytes) fills
// its width, height, planes and bit count, and leaves the rest 0.
struct DibHeader {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom row first; negative: top row first
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;  // replaced by the size computed from width, height and bit count
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
    // Where each colour lies in a true-colour pixel: the bit-fields of a 16- or
    // 32-bit picture, stored in or after the 40 bytes, or without them 5-5-5
    // (16 bits) and 8-8-8 (24 and 32 bits). A fourth byte or bit (alpha) is not drawn.
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

// One colour-table entry, in the file's byte order.
struct DibColour {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};

// One entry of the logical palette built from the colour table.
struct DibPaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};

// A bitmap read from a file with 1, 4 or 8 bits per pixel (colours from its
// table) or 16, 24 or 32 (colours in the pixels). It owns all its data; freeDib
// releases it early.
struct DibImage {
    bool loaded = false;  // the file was read completely and can be drawn
    int ioResult = 0;     // I/O result of the load (see loadDib)
    DibHeader header;
    std::vector<DibColour> colourTable;     // 2^bitCount entries, black where the file has fewer; none above 8 bits
    std::vector<DibPaletteEntry> palette;   // colours-used entries, or 2^bitCount when that is 0; none above 8 bits
    std::vector<std::uint8_t> bits;         // pixel rows as in the file, each padded to 4 bytes
};

// Largest width and height accepted: a title picture is at most a screen.
inline constexpr std::int32_t maxDibSide = 4096;

// Bytes in one stored pixel row: width × bits, rounded up to whole 32-bit words.
std::uint32_t dibRowSize(std::int32_t width, std::uint16_t bitCount);

// Reads the bitmap file named `path` (a DOS-style name, see resolveDosPath)
// into `image`, replacing what it held. Afterwards `loaded` tells whether it
// can be drawn, and `ioResult` is:
//   0    opened; if not loaded, the header is not one this loader can decode
//        (header size other than 12, 40, 108 or 124; compressed pixels (RLE4,
//        RLE8, JPEG, PNG); bit-fields other than three separate runs of bits
//        in a 16- or 32-bit pixel; planes other than 1; bit count other than
//        1, 4, 8, 16, 24 or 32 (1, 4, 8 or 24 in an OS/2 header); width or
//        height out of range; colours-used above 2^bitCount, or above 256
//        for 16, 24 and 32 bits)
//   2, 3, 5 ...  the open failed (file not found, path not found, access
//        denied, also for anything but a regular file: a folder, FIFO or
//        device is refused at once, without waiting for a writer)
//   2    also for an empty path: there is no file to open
//   100  the file ends inside its header, colour table or pixel rows
// The pixel rows are read from the offset stored in the file header when that
// offset lies after the colours in use and the rows fit in the file from
// there; otherwise they are taken to follow a full colour table (above 8 bits,
// the colours-used entries that may stand before the pixels). The colour table
// follows the header, and the bit-fields after a 40-byte header; an OS/2
// header's table has 3 bytes an entry (blue, green, red).
void loadDib(const std::string& path, DibImage& image);

// Releases the data of a loaded image, which is then no longer loaded.
// Does nothing to an image that is not loaded.
void freeDib(DibImage& image);

// Pixels ready for a 32-bit screen image: `rgb` holds width × height values
// 0xFFRRGGBB, top row first.
struct DibPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
};

// The part of a loaded image that is drawn at a top-left corner when at most
// maxWidth × maxHeight pixels may be shown. The picture is never scaled: a
// larger one is cut. The part kept is the source rectangle at the stored
// origin, as a device-independent bitmap defines it: the left columns, and for
// a bottom-up bitmap its bottom rows (the first ones stored), for a top-down
// bitmap its top rows. Empty for an image that is not loaded.
DibPixels dibPixels(const DibImage& image, int maxWidth, int maxHeight);

} // namespace support
