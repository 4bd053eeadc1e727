// Writes the seed corpora of the fuzz targets into OUT/options_record,
// OUT/dib_image and OUT/text_file: the shipped pictures and texts of CONTENT,
// and small files made here that reach the readers' corners.
//   make_fuzz_seeds OUT CONTENT
#include "config/options_record.h"
#include "tests/core/bmp_file.h"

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

// Writes the bytes in binary mode, so CR, LF, 0x1A and NUL reach the file unchanged.
void put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The record's 298 bytes as they lie in memory, which is the file's layout.
std::string bytesOf(const OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

void optionSeeds(const fs::path& folder)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    put(folder, "defaults", bytesOf(r));
    // Around the exact record size: extra bytes after it, one byte short, and an empty file.
    put(folder, "longer", bytesOf(r) + "trailing bytes");
    put(folder, "297 bytes", bytesOf(r).substr(0, 297));
    put(folder, "empty", "");

    OptionsRecord set = r;
    setField(set.directoryPath, "C:\\TAVI\\");
    setField(set.labTable, "12");
    setField(set.userHelpFile, "zo\xEB.hlp");
    // Sixteen characters fill all four groups, so no 0xFF marker is stored. The help name holds
    // the Latin-1 byte 0xEB.
    storePassword(set, "Sixteen-Letters!");
    put(folder, "supervisor's", bytesOf(set));

    OptionsRecord damaged = r;
    // Fields are filled to their last byte with no terminator, which fieldText cuts to N-1
    // characters. The password length of 200 is cut to 16 by unscramblePassword.
    std::memcpy(damaged.labTable, "12345", 5);
    std::memset(damaged.directoryPath, 'd', sizeof damaged.directoryPath);
    std::memset(damaged.reminderFile, 'R', sizeof damaged.reminderFile);
    damaged.passwordLength = 200;
    put(folder, "no terminators", bytesOf(damaged));

    OptionsRecord other = r;
    // A version other than optionsVersion, the only one the program accepts.
    setField(other.version, "0.51");
    put(folder, "other version", bytesOf(other));
}

void bitmapSeeds(const fs::path& folder)
{
    using testing_support::BmpFile;
    using testing_support::text;
    BmpFile one;
    one.bitCount = 1;
    // 33 one-bit pixels take 5 bytes, padded in the file to a row of 8.
    one.width = 33;
    put(folder, "1 bit", text(one.bytes()));
    BmpFile four;
    four.bitCount = 4;
    put(folder, "4 bits", text(four.bytes()));
    put(folder, "8 bits", text(BmpFile{}.bytes()));
    BmpFile topDown;
    // A negative height marks a top-down bitmap.
    topDown.height = -3;
    put(folder, "top down", text(topDown.bytes()));
    BmpFile fewColours;
    fewColours.coloursUsed = 17;
    fewColours.tableEntries = 17;
    put(folder, "short colour table", text(fewColours.bytes()));
    BmpFile gap;
    gap.gap = 10;
    put(folder, "gap before the pixels", text(gap.bytes()));
    BmpFile rle8;
    // The RLE8, RLE4 and PNG seeds use compressions that the fuzz target never sees in a loaded
    // bitmap, since it requires 0 or 3.
    rle8.compression = 1;
    put(folder, "RLE8", text(rle8.bytes()));
    BmpFile rle4;
    rle4.bitCount = 4;
    rle4.compression = 2;
    put(folder, "RLE4", text(rle4.bytes()));
    BmpFile deep;
    deep.bitCount = 24;
    deep.width = 5;
    put(folder, "24 bits", text(deep.bytes()));
    BmpFile version4 = deep;
    version4.headerSize = 108;
    version4.height = -3;
    put(folder, "24 bits, 108-byte header", text(version4.bytes()));
    BmpFile version5;
    version5.headerSize = 124;
    version5.bitCount = 32;
    put(folder, "32 bits, 124-byte header", text(version5.bytes()));
    BmpFile version5Table;
    version5Table.headerSize = 124;
    put(folder, "8 bits, 124-byte header", text(version5Table.bytes()));
    BmpFile optionalTable = deep;
    optionalTable.coloursUsed = 3;
    put(folder, "24 bits after a colour table", text(optionalTable.bytes()));
    BmpFile bitFields = version5;
    bitFields.compression = 3;
    put(folder, "32 bits with alpha, bit-fields", text(bitFields.bytes()));
    BmpFile abgr;
    abgr.bitCount = 32;
    abgr.compression = 3;
    abgr.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    // With a 40-byte header, the three masks follow the header.
    put(folder, "32 bits, bit-fields after the 40 bytes", text(abgr.bytes()));
    BmpFile x555;
    x555.bitCount = 16;
    x555.width = 5;
    put(folder, "16 bits 5-5-5", text(x555.bytes()));
    BmpFile rgb565 = x555;
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    put(folder, "16 bits 5-6-5, bit-fields after the 40 bytes", text(rgb565.bytes()));
    // Changed after the first put, so that seed keeps the 40-byte header. argb4444 then copies
    // this 124-byte, top-down version and keeps compression 3 and height -3.
    rgb565.headerSize = 124;
    rgb565.height = -3;
    put(folder, "16 bits 5-6-5, 124-byte header", text(rgb565.bytes()));
    BmpFile argb4444 = rgb565;
    argb4444.headerSize = 108;
    argb4444.masks = {0x0F00, 0x00F0, 0x000F};
    put(folder, "16 bits 4-4-4 with alpha", text(argb4444.bytes()));
    BmpFile os2;
    os2.headerSize = 12;
    put(folder, "OS2 header, 8 bits", text(os2.bytes()));
    // The same 12-byte header again, now with 24-bit pixels.
    os2.bitCount = 24;
    put(folder, "OS2 header, 24 bits", text(os2.bytes()));
    BmpFile png = version5;
    png.compression = 5;
    put(folder, "PNG inside", text(png.bytes()));
    // The default bitmap's first 100 bytes.
    put(folder, "cut short", text(BmpFile{}.bytes()).substr(0, 100));
}

void textSeeds(const fs::path& folder)
{
    put(folder, "line ends", "CR\rCR LF\r\nLF\nlast");
    // The literal is split because \x1A followed by "af" would be read as one longer hex escape.
    put(folder, "ctrl-z", std::string("before\r\nhalf\x1A" "after\r\n"));
    // The explicit length of 18 keeps the two NULs, where constructing from a plain C string would
    // stop at the first.
    put(folder, "nul", std::string("Write\0it down\r\n\0\r\n", 18));
    put(folder, "long line", std::string(300, 'w') + "\r\nnext\r\n");
    put(folder, "empty", "");
    std::string longReminder;
    // Twenty lines of 60 characters each.
    for (int i = 0; i < 20; ++i) longReminder += std::string(60, 'x') + "\r\n";
    put(folder, "long reminder", longReminder);
    put(folder, "latin-1", "Zo\xEB's \xA9 notes\r\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with status 2 for a wrong argument count.
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_seeds OUT CONTENT\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path content = argv[2];
    const fs::path options = out / "options_record", bitmaps = out / "dib_image", texts = out / "text_file";
    for (const fs::path& folder : {options, bitmaps, texts}) {
        // Earlier seeds are removed, so only this run's files remain.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    optionSeeds(options);
    bitmapSeeds(bitmaps);
    textSeeds(texts);
    // The shipped content.
    for (const auto& entry : fs::directory_iterator(content)) {
        const std::string extension = entry.path().extension().string();
        // Only the top level of CONTENT is read. Extensions are compared exactly as written: .bmp
        // goes to the bitmap seeds, .hlp and .sun to the text seeds, and anything else is skipped.
        // overwrite_existing lets a shipped file replace a made seed of the same name.
        const fs::path* folder = extension == ".bmp" ? &bitmaps : (extension == ".hlp" || extension == ".sun") ? &texts : nullptr;
        if (folder) fs::copy_file(entry.path(), *folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    return 0;
}
