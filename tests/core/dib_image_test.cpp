/*
 * Tests the bitmap reader, loadDib, dibPixels, dibRowSize and freeDib, against files that BmpFile
 * writes field by field and whose shown colours BmpFile::shown predicts. The fixture writes each
 * file into its own temporary directory and loadDib reads it back; expectShowsWholePicture then
 * compares every pixel that dibPixels returns with the prediction. Cases cover bit depths and row
 * padding, the four header sizes, bit-field masks, palettes, stored pixel offsets, top-down rows
 * and cutting to a size. Damaged or unsupported files must leave nothing loaded and report either
 * a read past the end or no I/O error, and open failures must map to DOS result numbers.
 */
#include "support/files/dib_image.h"
#include "support/files/io_result.h"
#include "tests/core/bmp_file.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace support;
namespace fs = std::filesystem;

namespace {

using testing_support::BmpFile;
using testing_support::Bytes;

// Each test gets a fresh temporary directory, removed with everything in it by TearDown.
class DibImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place and creates the directory, so it needs the string's
        // writable buffer.
        std::string pattern = (fs::temp_directory_path() / "helioflux-dib-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Creates any subdirectories that name holds, as in "Title/SunLab.bmp", and returns the full
    // path.
    std::string write(const Bytes& bytes, const std::string& name = "picture.bmp")
    {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    // What loadDib returns is ignored; tests read loaded and ioResult from the image.
    DibImage load(const Bytes& bytes)
    {
        DibImage image;
        loadDib(write(bytes), image);
        return image;
    }

    fs::path dir_;
};

void expectShowsWholePicture(const BmpFile& file, const DibImage& image)
{
    // Limits of 10000 by 10000 exceed every picture here, so nothing is cut.
    const DibPixels pixels = dibPixels(image, 10000, 10000);
    ASSERT_EQ(pixels.width, file.width);
    // rows() is the height without its sign, so top-down pictures with a negative height compare
    // as well.
    ASSERT_EQ(pixels.height, int(file.rows()));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            ASSERT_EQ(pixels.rgb[std::size_t(y * pixels.width + x)], file.shown(x, y)) << "at " << x << ',' << y;
}

TEST_F(DibImageTest, LoadsEachBitDepthWithPaddedRows)
{
    struct Case { std::uint16_t bits; std::int32_t width; std::int32_t height; std::uint32_t rowSize; };
    // Rows are padded to a multiple of 32 bits: 633 pixels of 8 bits are 5064 bits, rounded to
    // 5088 bits, 636 bytes; of 4 bits 2532 bits become 2560, 320 bytes; of 1 bit 633 become 640,
    // 80 bytes; 33 of 1 bit become 64 bits, 8 bytes.
    const Case cases[] = {
        {8, 633, 436, 636},
        {4, 633, 5, 320},
        {1, 633, 5, 80},
        {4, 1, 2, 4},
        {1, 33, 2, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.width << " x " << c.height);
        BmpFile file;
        file.bitCount = c.bits;
        file.width = c.width;
        file.height = c.height;
        const DibImage image = load(file.bytes());
        ASSERT_TRUE(image.loaded);
        EXPECT_EQ(image.ioResult, 0);
        EXPECT_EQ(dibRowSize(c.width, c.bits), c.rowSize);
        EXPECT_EQ(image.header.bitCount, c.bits);
        EXPECT_EQ(image.bits.size(), std::size_t(c.rowSize) * std::size_t(c.height));
        EXPECT_EQ(image.header.imageSize, c.rowSize * std::uint32_t(c.height));
        // Colours used is 0 here, so the table has 2^bits entries.
        EXPECT_EQ(image.colourTable.size(), std::size_t(1) << c.bits);
        expectShowsWholePicture(file, image);
    }
    // 636 bytes a row times 436 rows is 277296 bytes.
    EXPECT_EQ(dibRowSize(633, 8) * 436, 277296u);
}

TEST_F(DibImageTest, TodaysHeadersAndTrueColourLoadPixelForPixel)
{
    struct Case {
        std::uint32_t headerSize;
        std::uint16_t bits;
        std::int32_t height;
        std::uint32_t optionalColours;  // a colour table before true-colour pixels
        bool storedOffset;              // false: the offset field points nowhere sane
    };
    // Headers of 40, 108 and 124 bytes, true colour and paletted, both row orders; in two 24-bit
    // cases coloursUsed 2 puts a two-entry table before the pixels, and in two cases the pixel
    // offset is 0.
    const Case cases[] = {
        {40, 24, 3, 0, true},   {108, 24, 3, 0, true},  {124, 24, -3, 0, true}, {40, 32, 3, 0, true},
        {108, 32, -3, 0, true}, {124, 32, 3, 0, true},  {124, 8, 3, 0, true},   {108, 4, -3, 0, true},
        {124, 1, 3, 0, true},   {124, 24, 3, 2, true},  {40, 24, 3, 2, false},  {124, 8, 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headerSize << "-byte header, " << c.bits << " bits, height " << c.height
                                        << ", " << c.optionalColours << " colours before the pixels"
                                        << (c.storedOffset ? "" : ", no pixel offset"));
        BmpFile file;
        file.headerSize = c.headerSize;
        file.bitCount = c.bits;
        file.width = 5;  // 15 bytes a row in 24 bits: one byte of padding
        file.height = c.height;
        file.coloursUsed = c.optionalColours;
        // An offset of 0 points into the file header, so the reader has to find the pixels from
        // the header and table sizes.
        if (!c.storedOffset) file.pixelOffset = 0;
        const DibImage image = load(file.bytes());
        ASSERT_TRUE(image.loaded);
        EXPECT_EQ(image.header.headerSize, c.headerSize);
        EXPECT_EQ(image.bits.size(), std::size_t(dibRowSize(5, c.bits)) * 3);
        // A true-colour picture keeps no colour table, even when the file holds one.
        EXPECT_EQ(image.colourTable.size(), c.bits <= 8 ? std::size_t(1) << c.bits : 0u);
        expectShowsWholePicture(file, image);
    }
    // 5 pixels of 24 bits are 120 bits, padded to 128 bits, 16 bytes; of 32 bits 160 bits, 20
    // bytes.
    EXPECT_EQ(dibRowSize(5, 24), 16u);
    EXPECT_EQ(dibRowSize(5, 32), 20u);
}

TEST_F(DibImageTest, EveryUncompressedKindEditorsWriteLoadsPixelForPixel)
{
    using Masks = std::array<std::uint32_t, 3>;
    const Masks none{}, rgb565{0xF800, 0x07E0, 0x001F}, rgb555{0x7C00, 0x03E0, 0x001F}, argb4444{0x0F00, 0x00F0, 0x000F},
                xrgb8888{0x00FF0000, 0x0000FF00, 0x000000FF}, abgr8888{0x000000FF, 0x0000FF00, 0x00FF0000},
                rgb101010{0x3FF00000, 0x000FFC00, 0x000003FF};
    struct Case {
        const char* name;
        std::uint32_t headerSize;
        std::uint16_t bits;
        std::uint32_t compression;
        Masks masks;
        std::int32_t height;
        bool storedOffset = true;  // false: the offset field points nowhere sane
    };
    const Case cases[] = {
        {"16 bits 5-5-5", 40, 16, 0, none, 3},
        {"16 bits 5-5-5, top down", 124, 16, 0, none, -3},
        {"16 bits 5-5-5 bit-fields", 40, 16, 3, rgb555, 3},
        {"16 bits 5-6-5 bit-fields", 40, 16, 3, rgb565, 3},
        {"16 bits 5-6-5 bit-fields, 108-byte header", 108, 16, 3, rgb565, -3},
        {"16 bits 5-6-5 bit-fields, 124-byte header", 124, 16, 3, rgb565, 3},
        {"16 bits 4-4-4 with alpha", 124, 16, 3, argb4444, 3},
        {"32 bits with alpha", 124, 32, 3, xrgb8888, 3},
        {"32 bits with alpha, 108-byte header", 108, 32, 3, xrgb8888, -3},
        {"32 bits, red in the low byte", 40, 32, 3, abgr8888, 3},
        {"32 bits, bit-fields after the 40 bytes, no pixel offset", 40, 32, 3, abgr8888, 3, false},
        {"16 bits 5-6-5, bit-fields after the 40 bytes, no pixel offset", 40, 16, 3, rgb565, -3, false},
        {"32 bits, 10 bits a colour", 124, 32, 3, rgb101010, 3},
        {"32 bits, no bit-fields", 40, 32, 0, none, 3},
        {"OS/2 1 bit", 12, 1, 0, none, 3},
        {"OS/2 4 bits", 12, 4, 0, none, 3},
        {"OS/2 8 bits", 12, 8, 0, none, 3},
        {"OS/2 8 bits, no pixel offset", 12, 8, 0, none, 3, false},
        {"OS/2 24 bits", 12, 24, 0, none, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile file;
        file.headerSize = c.headerSize;
        file.bitCount = c.bits;
        file.compression = c.compression;
        file.masks = c.masks;
        file.width = 5;  // 10 bytes a row in 16 bits: two bytes of padding
        file.height = c.height;
        // Gives neighbouring pixels and rows different colour numbers, so a swapped byte or row
        // shows.
        file.index = [](int x, int stored) { return unsigned(x * 13 + stored * 29); };
        if (!c.storedOffset) file.pixelOffset = 0;
        const DibImage image = load(file.bytes());
        ASSERT_TRUE(image.loaded);
        EXPECT_EQ(image.ioResult, 0);
        EXPECT_EQ(image.header.headerSize, c.headerSize);
        EXPECT_EQ(image.bits.size(), std::size_t(dibRowSize(5, c.bits)) * 3);
        ASSERT_EQ(image.colourTable.size(), c.bits <= 8 ? std::size_t(1) << c.bits : 0u);
        for (std::size_t i = 0; i < image.colourTable.size(); ++i) {
            const DibColour stored = image.colourTable[i], written = BmpFile::colour(unsigned(i));
            // The reserved byte is expected as 0 both for 4-byte entries and for OS/2's 3-byte
            // entries, which store none.
            ASSERT_EQ(std::tuple(stored.blue, stored.green, stored.red, stored.reserved),
                      std::tuple(written.blue, written.green, written.red, std::uint8_t{0})) << "entry " << i;
        }
        expectShowsWholePicture(file, image);
    }
    // 5 pixels of 16 bits are 80 bits, padded to 96 bits, 12 bytes.
    EXPECT_EQ(dibRowSize(5, 16), 12u);

    // Each mask's full range is 0 to 255, whatever its width, and bits outside the masks are not drawn.
    struct Raw { Masks masks; std::uint16_t bits; std::uint32_t pixel; std::uint32_t shown; };
    // Worked example, 5-5-5 pixel 0x4210: each colour holds 10000 in binary, and repeating those
    // bits from the top gives 10000100, 0x84. In 0x801F the top bit lies outside every mask and is
    // not drawn; 0x80123456 under abgr8888 shows red 0x56, green 0x34, blue 0x12.
    const Raw raws[] = {
        {rgb565, 16, 0xFFFF, 0xFFFFFFFF},   {rgb565, 16, 0xF800, 0xFFFF0000},   {rgb565, 16, 0x07E0, 0xFF00FF00},
        {rgb565, 16, 0x0000, 0xFF000000},   {rgb555, 16, 0x801F, 0xFF0000FF},   {rgb555, 16, 0x4210, 0xFF848484},
        {argb4444, 16, 0xF0F0, 0xFF00FF00}, {rgb101010, 32, 0xC00FFC00, 0xFF00FF00},
        {xrgb8888, 32, 0x00123456, 0xFF123456}, {abgr8888, 32, 0x80123456, 0xFF563412},
    };
    for (const Raw& r : raws) {
        SCOPED_TRACE(testing::Message() << std::hex << r.pixel << " under " << r.masks[0] << ' ' << r.masks[1] << ' ' << r.masks[2]);
        BmpFile file;
        file.headerSize = 124;
        file.bitCount = r.bits;
        file.compression = 3;
        file.masks = r.masks;
        file.width = 1;
        file.height = 1;
        Bytes bytes = file.bytes();
        // A one-pixel file with a 124-byte header and no table has its pixel right after 14 + 124
        // bytes; the raw value is written there in little-endian order, over what BmpFile put
        // there.
        for (unsigned i = 0; i < r.bits / 8u; ++i) bytes[14 + 124 + i] = std::uint8_t(r.pixel >> (8 * i));
        const DibPixels pixels = dibPixels(load(bytes), 10, 10);
        ASSERT_EQ(pixels.rgb.size(), 1u);
        EXPECT_EQ(pixels.rgb[0], r.shown);
    }
}

TEST_F(DibImageTest, PaletteSizeFollowsColoursUsed)
{
    struct Case { std::uint16_t bits; std::uint32_t coloursUsed; std::size_t paletteSize; };
    // Colours used 0 means 2^bits palette entries, any other value that many; the colour table
    // keeps all 2^bits entries either way.
    const Case cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 17, 17}, {4, 16, 16}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, colours used " << c.coloursUsed);
        BmpFile file;
        file.bitCount = c.bits;
        file.coloursUsed = c.coloursUsed;
        const DibImage image = load(file.bytes());
        ASSERT_TRUE(image.loaded);
        ASSERT_EQ(image.palette.size(), c.paletteSize);
        EXPECT_EQ(image.colourTable.size(), std::size_t(1) << c.bits);  // the full table is kept
        for (unsigned i = 0; i < c.paletteSize; ++i) {
            const DibColour expected = BmpFile::colour(i);
            const DibPaletteEntry& p = image.palette[i];
            EXPECT_EQ(p.red, expected.red);
            EXPECT_EQ(p.green, expected.green);
            EXPECT_EQ(p.blue, expected.blue);
            EXPECT_EQ(p.flags, 0);
        }
    }
}

TEST_F(DibImageTest, PixelsAreReadFromTheStoredOffsetWhenItIsSane)
{
    struct Case { const char* name; std::uint32_t coloursUsed; std::optional<std::uint32_t> tableEntries; std::uint32_t gap; };
    // A 17-entry table with colours used 17 puts the pixels before where a 256-entry table would
    // end, and a 10-byte gap after a full table puts them later; both load only if the stored
    // offset is followed. The index stays below 17 so every pixel uses a written entry.
    const Case cases[] = {
        {"short colour table", 17, 17, 0},
        {"gap after the table", 0, std::nullopt, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile file;
        file.coloursUsed = c.coloursUsed;
        file.tableEntries = c.tableEntries;
        file.gap = c.gap;
        file.index = [](int x, int stored) { return unsigned(x + 4 * stored) % 17; };
        const DibImage image = load(file.bytes());
        ASSERT_TRUE(image.loaded);
        expectShowsWholePicture(file, image);
    }

    // An offset that points into the colours in use is not trusted: the pixels
    // follow the full colour table.
    BmpFile file;
    // 54 is the 14-byte file header plus the 40-byte information header: the start of the colour
    // table.
    file.pixelOffset = 54;
    const DibImage image = load(file.bytes());
    ASSERT_TRUE(image.loaded);
    expectShowsWholePicture(file, image);
}

TEST_F(DibImageTest, TopDownBitmapIsShownRightWayUp)
{
    BmpFile bottomUp;
    bottomUp.width = 5;
    bottomUp.height = 4;
    BmpFile topDown = bottomUp;
    topDown.height = -4;
    // A top-down file stores its top row first, so stored row s of topDown holds row 3 − s of
    // bottomUp and both must show the same picture.
    topDown.index = [&](int x, int stored) { return bottomUp.index(x, 3 - stored); };

    const DibPixels a = dibPixels(load(bottomUp.bytes()), 100, 100);
    const DibPixels b = dibPixels(load(topDown.bytes()), 100, 100);
    ASSERT_EQ(b.height, 4);
    EXPECT_EQ(a.rgb, b.rgb);
}

TEST_F(DibImageTest, LargerPictureIsCutNeverScaled)
{
    for (std::int32_t height : {10, -10}) {
        SCOPED_TRACE(height);
        BmpFile file;
        file.width = 20;
        file.height = height;
        const DibImage image = load(file.bytes());
        const DibPixels whole = dibPixels(image, 20, 10);
        const DibPixels cut = dibPixels(image, 8, 4);
        ASSERT_EQ(cut.width, 8);
        ASSERT_EQ(cut.height, 4);
        // The kept part is the source rectangle at the stored origin: the bottom
        // rows of a bottom-up picture, the top rows of a top-down one.
        const int firstRow = height > 0 ? 6 : 0;
        // For 10 rows bottom-up, the kept 4 are shown rows 6 to 9, the bottom of the whole
        // picture; for top-down they are rows 0 to 3.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(cut.rgb[std::size_t(y * 8 + x)], whole.rgb[std::size_t((y + firstRow) * 20 + x)]);

        // Limits larger than the picture give the picture at its own size, not enlarged.
        const DibPixels roomy = dibPixels(image, 633, 436);
        EXPECT_EQ(roomy.width, 20);
        EXPECT_EQ(roomy.height, 10);
        EXPECT_EQ(roomy.rgb, whole.rgb);
        // A width limit of 0 gives no pixels at all.
        EXPECT_TRUE(dibPixels(image, 0, 436).rgb.empty());
    }
}

TEST_F(DibImageTest, DamagedOrUnsupportedFilesAreNotLoaded)
{
    // The default file is 14 + 40 header bytes, 256 table entries of 4 bytes and 3 rows of 4
    // bytes: 1090 bytes, so 54 + 100 ends inside the table.
    const std::size_t fullSize = BmpFile{}.bytes().size();
    struct Case {
        const char* name;
        std::function<void(BmpFile&)> change;
        std::size_t keepBytes;  // the file is cut to this many bytes
        int ioResult;
    };
    const auto same = [](BmpFile&) {};
    // Files cut short must report readPastEnd; complete files the reader refuses must leave
    // ioResult at ok, with nothing loaded in either case.
    const Case cases[] = {
        {"ends before the header size", same, 16, ioresult::readPastEnd},
        {"ends inside the header", same, 30, ioresult::readPastEnd},
        {"ends inside the colour table", same, 54 + 100, ioresult::readPastEnd},
        {"ends inside the pixels", same, fullSize - 1, ioresult::readPastEnd},
        {"OS/2 header, 16 bits", [](BmpFile& f) { f.headerSize = 12; f.bitCount = 16; }, fullSize, ioresult::ok},
        {"OS/2 header, 2 planes", [](BmpFile& f) { f.headerSize = 12; f.planes = 2; }, fullSize, ioresult::ok},
        {"OS/2 header, ends inside it", [](BmpFile& f) { f.headerSize = 12; }, 14 + 10, ioresult::readPastEnd},
        {"OS/2 header, ends inside the colour table", [](BmpFile& f) { f.headerSize = 12; }, 14 + 12 + 3 * 100, ioresult::readPastEnd},
        {"width 0", [](BmpFile& f) { f.width = 0; }, fullSize, ioresult::ok},
        {"negative width", [](BmpFile& f) { f.width = -4; f.storedRows = 0; }, fullSize, ioresult::ok},
        {"width beyond a screen", [](BmpFile& f) { f.width = maxDibSide + 1; }, fullSize, ioresult::ok},
        {"height 0", [](BmpFile& f) { f.height = 0; }, fullSize, ioresult::ok},
        {"height beyond a screen", [](BmpFile& f) { f.height = maxDibSide + 1; }, fullSize, ioresult::ok},
        {"lowest height", [](BmpFile& f) { f.height = std::numeric_limits<std::int32_t>::min(); f.storedRows = 0; }, fullSize, ioresult::ok},
        {"8-bit colours used 257", [](BmpFile& f) { f.coloursUsed = 257; }, fullSize, ioresult::ok},
        {"1-bit colours used 3", [](BmpFile& f) { f.bitCount = 1; f.coloursUsed = 3; }, fullSize, ioresult::ok},
        {"16 bits, bit-fields without red", [](BmpFile& f) { f.bitCount = 16; f.compression = 3; f.masks = {0, 0x03E0, 0x001F}; }, fullSize, ioresult::ok},
        {"16 bits, bit-fields overlap", [](BmpFile& f) { f.bitCount = 16; f.compression = 3; f.masks = {0xF800, 0x0FE0, 0x001F}; }, fullSize, ioresult::ok},
        {"16 bits, a bit-field in two runs", [](BmpFile& f) { f.bitCount = 16; f.compression = 3; f.masks = {0xF001, 0x07E0, 0x001E}; }, fullSize, ioresult::ok},
        {"16 bits, a bit-field beyond the pixel", [](BmpFile& f) { f.bitCount = 16; f.compression = 3; f.masks = {0x1F0000, 0x07E0, 0x001F}; }, fullSize, ioresult::ok},
        {"32 bits, bit-fields after the 40 bytes cut off", [](BmpFile& f) { f.bitCount = 32; f.compression = 3; }, 14 + 40 + 6, ioresult::readPastEnd},
        {"24 bits with bit-fields", [](BmpFile& f) { f.bitCount = 24; f.compression = 3; }, fullSize, ioresult::ok},
        {"PNG inside", [](BmpFile& f) { f.bitCount = 32; f.compression = 5; }, fullSize, ioresult::ok},
        {"alpha bit-fields", [](BmpFile& f) { f.bitCount = 32; f.compression = 6; }, fullSize, ioresult::ok},
        {"header size 64", [](BmpFile& f) { f.headerSize = 64; }, fullSize, ioresult::ok},
        {"24 bits, colours used 257", [](BmpFile& f) { f.bitCount = 24; f.coloursUsed = 257; }, fullSize, ioresult::ok},
        {"24 bits, ends inside the pixels", [](BmpFile& f) { f.bitCount = 24; }, 54 + 12 * 2 + 5, ioresult::readPastEnd},
        {"124-byte header, ends inside it", [](BmpFile& f) { f.headerSize = 124; }, 14 + 100, ioresult::readPastEnd},
        {"2 bits per pixel", [](BmpFile& f) { f.bitCount = 2; }, fullSize, ioresult::ok},
        {"RLE8", [](BmpFile& f) { f.compression = 1; }, fullSize, ioresult::ok},
        {"RLE4", [](BmpFile& f) { f.bitCount = 4; f.compression = 2; }, fullSize, ioresult::ok},
        {"8 bits with bit-fields", [](BmpFile& f) { f.compression = 3; }, fullSize, ioresult::ok},
        {"RLE8, cut short", [](BmpFile& f) { f.compression = 1; }, fullSize / 2, ioresult::ok},
        {"JPEG inside", [](BmpFile& f) { f.compression = 4; }, fullSize, ioresult::ok},
        {"no planes", [](BmpFile& f) { f.planes = 0; }, fullSize, ioresult::ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile file;
        c.change(file);
        Bytes bytes = file.bytes();
        // A keepBytes of fullSize leaves a changed file whole even when its own size differs, such
        // as the smaller OS/2 files.
        if (c.keepBytes < bytes.size())
            bytes.resize(c.keepBytes);
        const DibImage image = load(bytes);
        EXPECT_FALSE(image.loaded);
        EXPECT_EQ(image.ioResult, c.ioResult);
        EXPECT_TRUE(image.bits.empty());
    }

    // A header that claims far more rows than the file holds: refused as a read
    // past the end, before anything of that size is set aside.
    BmpFile small;
    Bytes bytes = small.bytes();
    // Byte 22 is the height field, after the 14-byte file header, the 4-byte header size and the
    // 4-byte width; its low two bytes 0x00 and 0x10 make 0x1000.
    bytes[22] = 0x00;
    bytes[23] = 0x10;  // height 4096
    const DibImage image = load(bytes);
    EXPECT_FALSE(image.loaded);
    EXPECT_EQ(image.ioResult, ioresult::readPastEnd);
}

TEST_F(DibImageTest, OpenFailuresReportDosNumbers)
{
    struct Case { const char* name; std::string path; int ioResult; };
    // A directory and a FIFO inside the test directory, for the cases below that must not be read
    // as bitmaps.
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "fifo.bmp").c_str(), 0644), 0);
    const Case cases[] = {
        {"empty path", "", ioresult::fileNotFound},
        {"missing file", (dir_ / "none.bmp").string(), ioresult::fileNotFound},
        {"missing directory", (dir_ / "nodir" / "none.bmp").string(), ioresult::pathNotFound},
        {"a directory", (dir_ / "folder").string(), ioresult::accessDenied},
        {"a FIFO", (dir_ / "fifo.bmp").string(), ioresult::accessDenied},
        {"a device", "/dev/zero", ioresult::accessDenied},
    };
    // In a child that an alarm ends, so that a load that waits fails the test instead of holding it.
    const auto child = testing_support::runInChild([&] {
        ::alarm(10);
        std::string results;
        for (const auto& c : cases) {
            DibImage image;
            loadDib(c.path, image);
            // A case that loaded adds the word "loaded", which the expected text never contains,
            // so any load makes the outputs differ.
            results += std::string(c.name) + (image.loaded ? " loaded " : " ") + std::to_string(image.ioResult) + "\n";
        }
        return results;
    }, false);
    // exited is false when the alarm's signal ended the child or it exited with a nonzero status.
    ASSERT_TRUE(child.exited) << "a load waited";
    std::string expected;
    for (const auto& c : cases) expected += std::string(c.name) + " " + std::to_string(c.ioResult) + "\n";
    EXPECT_EQ(child.output, expected);
}

TEST_F(DibImageTest, ANameOutsideAsciiIsOpenedByItsFileSystemName)
{
    write(BmpFile{}.bytes(), "Sonne\xC3\xA9t\xC3\xA9.bmp");  // UTF-8 on disk
    DibImage image;
    loadDib(dir_.string() + "\\SONNE\xE9T\xE9.BMP", image);  // Latin-1 in the record
    // The upper-case, backslash-separated Latin-1 name must lead to the UTF-8 file on disk.
    EXPECT_TRUE(image.loaded);
    EXPECT_EQ(image.ioResult, 0);
}

TEST_F(DibImageTest, DosStyleNameFindsTheFile)
{
    const BmpFile file;
    write(file.bytes(), "Title/SunLab.bmp");
    DibImage image;
    // Backslashes and upper case must still find Title/SunLab.bmp.
    loadDib(dir_.string() + "\\TITLE\\SUNLAB.BMP", image);
    EXPECT_TRUE(image.loaded);
    EXPECT_EQ(image.ioResult, 0);
}

TEST_F(DibImageTest, FreeingAndReloadingLeaveNothingBehind)
{
    DibImage missing;
    loadDib((dir_ / "none.bmp").string(), missing);
    freeDib(missing);  // not loaded: nothing to do, the result stays for the message
    EXPECT_EQ(missing.ioResult, ioresult::fileNotFound);

    DibImage image = load(BmpFile{}.bytes());
    ASSERT_TRUE(image.loaded);
    freeDib(image);
    // After freeDib the image is empty and dibPixels gives nothing.
    EXPECT_FALSE(image.loaded);
    EXPECT_TRUE(image.bits.empty());
    EXPECT_TRUE(dibPixels(image, 633, 436).rgb.empty());
    freeDib(image);  // twice is harmless

    // A failed load over a loaded image keeps none of the old picture.
    DibImage reused = load(BmpFile{}.bytes());
    // Cut to 60 bytes, the file ends 6 bytes into the colour table, which starts at byte 54.
    Bytes cut = BmpFile{}.bytes();
    cut.resize(60);
    loadDib(write(cut, "cut.bmp"), reused);
    EXPECT_FALSE(reused.loaded);
    EXPECT_EQ(reused.ioResult, ioresult::readPastEnd);
    EXPECT_TRUE(reused.bits.empty());
    EXPECT_TRUE(reused.palette.empty());
    EXPECT_TRUE(dibPixels(reused, 633, 436).rgb.empty());
}

} // namespace
