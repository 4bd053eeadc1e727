// Writes the seed corpora of the fuzz targets into OUT/options_record,
// OUT/dib_image and OUT/text_file: the shipped pictures and texts of CONTENT,
// and small files made here that reach the readers' corners.
//   make_fuzz_seeds OUT CONTENT
#include "config/options_record.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace config;

namespace {

void put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string bytesOf(const OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

void optionSeeds(const fs::path& folder)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    put(folder, "defaults", bytesOf(r));
    put(folder, "longer", bytesOf(r) + "trailing bytes");
    put(folder, "297 bytes", bytesOf(r).substr(0, 297));
    put(folder, "empty", "");

    OptionsRecord set = r;
    setField(set.directoryPath, "C:\\TAVI\\");
    setField(set.labTable, "12");
    setField(set.userHelpFile, "zo\xEB.hlp");
    storePassword(set, "Sixteen-Letters!");
    put(folder, "supervisor's", bytesOf(set));

    OptionsRecord damaged = r;
    std::memcpy(damaged.labTable, "12345", 5);
    std::memset(damaged.directoryPath, 'd', sizeof damaged.directoryPath);
    std::memset(damaged.reminderFile, 'R', sizeof damaged.reminderFile);
    damaged.passwordLength = 200;
    put(folder, "no terminators", bytesOf(damaged));

    OptionsRecord other = r;
    setField(other.version, "0.51");
    put(folder, "other version", bytesOf(other));
}

// A bitmap of the given depth whose every field a seed may want changed.
struct Bitmap {
    std::int32_t width = 5;
    std::int32_t height = 3;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t tableEntries = 0;  // 0: 2^bitCount
    std::uint32_t gap = 0;

    std::string bytes() const
    {
        std::string b;
        auto put16 = [&](std::uint32_t v) { b += char(v & 0xFF); b += char((v >> 8) & 0xFF); };
        auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
        const std::uint32_t entries = tableEntries != 0 ? tableEntries : (bitCount <= 8 ? 1u << bitCount : 0u);
        const std::uint32_t rows = height < 0 ? std::uint32_t(-height) : std::uint32_t(height);
        const std::uint32_t rowSize = (std::uint32_t(width) * bitCount + 31) / 32 * 4;
        const std::uint32_t pixelStart = 54 + 4 * entries + gap;
        b += "BM";
        put32(pixelStart + rowSize * rows);
        put32(0);
        put32(pixelStart);
        put32(40);
        put32(std::uint32_t(width));
        put32(std::uint32_t(height));
        put16(1);
        put16(bitCount);
        put32(compression);
        put32(rowSize * rows);
        put32(2835);
        put32(2835);
        put32(coloursUsed);
        put32(0);
        for (std::uint32_t i = 0; i < entries; ++i) {
            b += char(i);
            b += char(255 - i);
            b += char(i * 7);
            b += '\0';
        }
        b.append(gap, '\xEE');
        for (std::uint32_t i = 0; i < rowSize * rows; ++i) b += char(i * 37 + 11);
        return b;
    }
};

void bitmapSeeds(const fs::path& folder)
{
    Bitmap one;
    one.bitCount = 1;
    one.width = 33;
    put(folder, "1 bit", one.bytes());
    Bitmap four;
    four.bitCount = 4;
    put(folder, "4 bits", four.bytes());
    put(folder, "8 bits", Bitmap{}.bytes());
    Bitmap topDown;
    topDown.height = -3;
    put(folder, "top down", topDown.bytes());
    Bitmap fewColours;
    fewColours.coloursUsed = 17;
    fewColours.tableEntries = 17;
    put(folder, "short colour table", fewColours.bytes());
    Bitmap gap;
    gap.gap = 10;
    put(folder, "gap before the pixels", gap.bytes());
    Bitmap rle8;
    rle8.compression = 1;
    put(folder, "RLE8", rle8.bytes());
    Bitmap rle4;
    rle4.bitCount = 4;
    rle4.compression = 2;
    put(folder, "RLE4", rle4.bytes());
    Bitmap deep;
    deep.bitCount = 24;
    put(folder, "24 bits", deep.bytes());
    std::string os2 = Bitmap{}.bytes();
    os2[14] = 12;
    put(folder, "OS2 header", os2);
    put(folder, "cut short", Bitmap{}.bytes().substr(0, 100));
}

void textSeeds(const fs::path& folder)
{
    put(folder, "line ends", "CR\rCR LF\r\nLF\nlast");
    put(folder, "ctrl-z", std::string("before\r\nhalf\x1A" "after\r\n"));
    put(folder, "nul", std::string("Write\0it down\r\n\0\r\n", 18));
    put(folder, "long line", std::string(300, 'w') + "\r\nnext\r\n");
    put(folder, "empty", "");
    std::string longReminder;
    for (int i = 0; i < 20; ++i) longReminder += std::string(60, 'x') + "\r\n";
    put(folder, "long reminder", longReminder);
    put(folder, "latin-1", "Zo\xEB's \xA9 notes\r\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_seeds OUT CONTENT\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path content = argv[2];
    const fs::path options = out / "options_record", bitmaps = out / "dib_image", texts = out / "text_file";
    for (const fs::path& folder : {options, bitmaps, texts}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    optionSeeds(options);
    bitmapSeeds(bitmaps);
    textSeeds(texts);
    // The shipped content.
    for (const auto& entry : fs::directory_iterator(content)) {
        const std::string extension = entry.path().extension().string();
        const fs::path* folder = extension == ".bmp" ? &bitmaps : (extension == ".hlp" || extension == ".sun") ? &texts : nullptr;
        if (folder) fs::copy_file(entry.path(), *folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    return 0;
}
