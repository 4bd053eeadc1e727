// The bitmap reader: any file as a title picture. A bitmap that loads must have
// a colour table, palette and pixel block of the sizes its header gives, and its
// pixels must be readable at the largest size; one that does not load holds nothing.
#include "scratch.h"
#include "support/files/dib_image.h"
#include "support/files/io_result.h"

#include <cstdlib>

using namespace support;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzzing::writeInput("picture.bmp", data, size);
    DibImage image;
    loadDib(path, image);
    if (!image.loaded) {
        FUZZ_REQUIRE(image.ioResult == ioresult::ok || image.ioResult == ioresult::readPastEnd);
        FUZZ_REQUIRE(image.bits.empty() && image.colourTable.empty() && image.palette.empty());
        FUZZ_REQUIRE(dibPixels(image, maxDibSide, maxDibSide).rgb.empty());
        return 0;
    }
    const DibHeader& h = image.header;
    FUZZ_REQUIRE(image.ioResult == ioresult::ok);
    FUZZ_REQUIRE((h.headerSize == 12 || h.headerSize == 40 || h.headerSize == 108 || h.headerSize == 124) &&
                 h.planes == 1);
    const bool trueColour = h.bitCount > 8;
    const bool masked = h.bitCount == 16 || h.bitCount == 32;
    FUZZ_REQUIRE(h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24 || masked);
    // Only the uncompressed kinds: bit-fields place the colours of 16- and 32-bit pixels.
    FUZZ_REQUIRE(h.compression == 0 || (h.compression == 3 && masked && h.headerSize != 12));
    if (trueColour)
        FUZZ_REQUIRE(h.redMask != 0 && h.greenMask != 0 && h.blueMask != 0 &&
                     ((h.redMask & h.greenMask) | (h.redMask & h.blueMask) | (h.greenMask & h.blueMask)) == 0);
    const std::int64_t rows = std::llabs(static_cast<long long>(h.height));
    FUZZ_REQUIRE(h.width > 0 && h.width <= maxDibSide && rows > 0 && rows <= maxDibSide);
    const std::size_t entries = trueColour ? 0 : std::size_t{1} << h.bitCount;
    FUZZ_REQUIRE(image.colourTable.size() == entries);
    FUZZ_REQUIRE(image.palette.size() == (trueColour ? 0 : h.coloursUsed != 0 ? h.coloursUsed : entries));
    FUZZ_REQUIRE(image.palette.size() <= entries);
    const std::uint64_t imageSize = std::uint64_t{dibRowSize(h.width, h.bitCount)} * static_cast<std::uint64_t>(rows);
    FUZZ_REQUIRE(image.bits.size() == imageSize);
    FUZZ_REQUIRE(h.imageSize == imageSize);
    FUZZ_REQUIRE(14 + h.headerSize + imageSize <= size);  // every pixel byte came from the file, after the header

    // Every pixel, at the largest size a picture may have, and a cut.
    const DibPixels whole = dibPixels(image, maxDibSide, maxDibSide);
    FUZZ_REQUIRE(whole.width == h.width && whole.height == rows);
    FUZZ_REQUIRE(whole.rgb.size() == static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height));
    for (const std::uint32_t pixel : whole.rgb) FUZZ_REQUIRE((pixel >> 24) == 0xFF);
    const DibPixels cut = dibPixels(image, 7, 3);
    FUZZ_REQUIRE(cut.width == std::min(7, whole.width) && cut.height == std::min(3, whole.height));

    freeDib(image);
    FUZZ_REQUIRE(!image.loaded && image.bits.empty() && dibPixels(image, 7, 3).rgb.empty());
    return 0;
}
