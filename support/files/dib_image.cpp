#include "support/files/dib_image.h"

#include "support/files/dos_path.h"
#include "support/files/io_result.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace support {
namespace {

constexpr std::uint64_t pixelOffsetField = 10;  // file offset of the stored offset to the pixel rows
constexpr std::uint64_t infoHeaderStart = 14;
constexpr std::uint32_t infoHeaderSize = 40;  // the fields read; later versions of the header add to them
constexpr std::uint32_t os2HeaderSize = 12;   // OS/2's (and Windows 2's) header: 16-bit sides, 3-byte colours
constexpr std::uint32_t maskBytes = 12;       // red, green and blue bit-fields

// The information headers read: OS/2's, Windows 3's, and the version 4 and 5
// headers that today's editors write, which begin with Windows 3's 40 bytes.
bool knownHeaderSize(std::uint32_t size) { return size == os2HeaderSize || size == 40 || size == 108 || size == 124; }

// Colours of a table stored before the pixels of a true-colour picture: a hint
// for palette screens, read past and never used. More is no picture's.
constexpr std::uint32_t maxOptionalColours = 256;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Positioned reads that fail, rather than come up short, past the end of the file.
class FileReader {
public:
    FileReader(std::FILE* file, std::uint64_t size) : file_(file), size_(size) {}

    std::uint64_t size() const { return size_; }

    bool readAt(std::uint64_t offset, void* destination, std::size_t count)
    {
        if (offset > size_ || count > size_ - offset)
            return false;
        if (count == 0)
            return true;
        return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fread(destination, 1, count, file_) == count;
    }

private:
    std::FILE* file_;
    std::uint64_t size_;
};

std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr std::uint32_t uncompressed = 0;  // BI_RGB
constexpr std::uint32_t bitFields = 3;     // BI_BITFIELDS: uncompressed, with colour masks; RLE, JPEG and PNG are not decoded

// The masks of true-colour pixels without bit-fields: 5-5-5 in 16 bits, 8-8-8 in 24 and 32.
void setDefaultMasks(DibHeader& h)
{
    if (h.bitCount == 16) {
        h.redMask = 0x7C00;
        h.greenMask = 0x03E0;
        h.blueMask = 0x001F;
    } else if (h.bitCount == 24 || h.bitCount == 32) {
        h.redMask = 0x00FF0000;
        h.greenMask = 0x0000FF00;
        h.blueMask = 0x000000FF;
    }
}

// The fixed fields; the masks are read by the caller where they are stored.
DibHeader parseHeader(const std::uint8_t* p)
{
    DibHeader h;
    h.headerSize = le32(p);
    if (h.headerSize == os2HeaderSize) {
        // Unsigned 16-bit sides: always bottom row first.
        h.width = le16(p + 4);
        h.height = le16(p + 6);
        h.planes = le16(p + 8);
        h.bitCount = le16(p + 10);
        return h;
    }
    h.width = static_cast<std::int32_t>(le32(p + 4));
    h.height = static_cast<std::int32_t>(le32(p + 8));
    h.planes = le16(p + 12);
    h.bitCount = le16(p + 14);
    h.compression = le32(p + 16);
    h.imageSize = le32(p + 20);
    h.xPixelsPerMetre = static_cast<std::int32_t>(le32(p + 24));
    h.yPixelsPerMetre = static_cast<std::int32_t>(le32(p + 28));
    h.coloursUsed = le32(p + 32);
    h.coloursImportant = le32(p + 36);
    return h;
}

std::int64_t rowCount(const DibHeader& h)
{
    return h.height < 0 ? -static_cast<std::int64_t>(h.height) : h.height;
}

// Colours in the pixels rather than in a table.
bool trueColour(const DibHeader& h) { return h.bitCount > 8; }

// Entries of the colour table that pixels index: 2^bitCount, none for true colour.
std::uint32_t indexedEntries(const DibHeader& h) { return trueColour(h) ? 0u : 1u << h.bitCount; }

// Bytes of one colour-table entry.
std::uint32_t entrySize(const DibHeader& h) { return h.headerSize == os2HeaderSize ? 3u : 4u; }

// Where the colour table begins: after the header, and after the masks that
// follow a 40-byte header with bit-fields.
std::uint64_t colourTableStart(const DibHeader& h)
{
    const bool masksFollow = h.compression == bitFields && h.headerSize == infoHeaderSize;
    return infoHeaderStart + h.headerSize + (masksFollow ? maskBytes : 0u);
}

// A mask is one run of set bits inside the pixel.
bool maskUsable(std::uint32_t mask, std::uint16_t bitCount)
{
    if (mask == 0 || (bitCount < 32 && (mask >> bitCount) != 0))
        return false;
    const std::uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

bool masksUsable(const DibHeader& h)
{
    return maskUsable(h.redMask, h.bitCount) && maskUsable(h.greenMask, h.bitCount) &&
           maskUsable(h.blueMask, h.bitCount) && (h.redMask & h.greenMask) == 0 && (h.redMask & h.blueMask) == 0 &&
           (h.greenMask & h.blueMask) == 0;
}

// Whether the loader can honour the header without reading beyond reason.
bool headerSupported(const DibHeader& h)
{
    if (!knownHeaderSize(h.headerSize) || h.planes != 1)
        return false;
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
        if (h.compression != uncompressed)
            return false;
        break;
    case 24:
        if (h.compression != uncompressed || !masksUsable(h))
            return false;
        break;
    case 16:
    case 32:
        if (h.headerSize == os2HeaderSize || (h.compression != uncompressed && h.compression != bitFields) ||
            !masksUsable(h))
            return false;
        break;
    default:
        return false;
    }
    if (h.width <= 0 || h.width > maxDibSide)
        return false;
    if (h.height == 0 || rowCount(h) > maxDibSide)
        return false;
    return h.coloursUsed <= (trueColour(h) ? maxOptionalColours : 1u << h.bitCount);
}

// The header with its colour masks: from the version 4 and 5 headers, from the
// 12 bytes after a 40-byte header, or the defaults without bit-fields.
bool readHeader(FileReader& file, DibHeader& header)
{
    std::uint8_t raw[124];
    if (!file.readAt(infoHeaderStart, raw, 4))
        return false;
    const std::uint32_t size = le32(raw);
    if (!knownHeaderSize(size)) {
        header.headerSize = size;
        return true;  // not a bitmap this loader knows
    }
    if (!file.readAt(infoHeaderStart, raw, size))
        return false;
    header = parseHeader(raw);
    if (header.compression != bitFields) {
        setDefaultMasks(header);
        return true;
    }
    const std::uint8_t* masks = raw + infoHeaderSize;
    if (size == infoHeaderSize) {
        if (!file.readAt(infoHeaderStart + infoHeaderSize, raw, maskBytes))
            return false;
        masks = raw;
    }
    header.redMask = le32(masks);
    header.greenMask = le32(masks + 4);
    header.blueMask = le32(masks + 8);
    return true;
}

// The image with everything read. Sets `ioResult` and leaves `loaded` false on failure.
void readBitmap(FileReader& file, DibImage& image)
{
    DibHeader header;
    if (!readHeader(file, header)) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }
    if (!headerSupported(header))
        return;  // a compressed picture, a header of another kind, or not a bitmap at all

    // The colour table follows the header (and its masks). A true-colour
    // picture's pixels carry their colours; a table before them, if any, is skipped.
    const std::uint64_t tableStart = colourTableStart(header);
    const std::uint32_t entryBytes = entrySize(header);
    const std::uint32_t tableEntries = indexedEntries(header);
    const std::uint32_t storedTable = trueColour(header) ? header.coloursUsed : tableEntries;
    const std::uint32_t paletteSize = trueColour(header) ? 0u : header.coloursUsed != 0 ? header.coloursUsed : tableEntries;
    const std::uint64_t imageSize = std::uint64_t{dibRowSize(header.width, header.bitCount)} *
                                    static_cast<std::uint64_t>(rowCount(header));

    // Prefer the stored pixel offset when it is consistent with the file; a
    // shorter colour table then ends where the pixels begin.
    std::uint64_t pixelStart = tableStart + entryBytes * std::uint64_t{storedTable};
    std::uint64_t storedEntries = tableEntries;
    std::uint8_t offsetBytes[4];
    if (!file.readAt(pixelOffsetField, offsetBytes, sizeof offsetBytes)) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }
    const std::uint64_t storedOffset = le32(offsetBytes);
    if (storedOffset >= tableStart + entryBytes * std::uint64_t{paletteSize} && storedOffset <= file.size() &&
        imageSize <= file.size() - storedOffset) {
        pixelStart = storedOffset;
        storedEntries = std::min<std::uint64_t>(tableEntries, (storedOffset - tableStart) / entryBytes);
    }

    std::vector<DibColour> table(tableEntries);
    std::vector<std::uint8_t> tableBytes(static_cast<std::size_t>(storedEntries) * entryBytes);
    if (!file.readAt(tableStart, tableBytes.data(), tableBytes.size())) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }
    for (std::size_t i = 0; i < storedEntries; ++i) {
        const std::uint8_t* entry = tableBytes.data() + entryBytes * i;
        table[i] = DibColour{entry[0], entry[1], entry[2], entryBytes == 4 ? entry[3] : std::uint8_t{0}};
    }

    // Checked before allocating, so a header that claims more than the file holds costs nothing.
    if (pixelStart > file.size() || imageSize > file.size() - pixelStart) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(imageSize));
    if (!file.readAt(pixelStart, bits.data(), bits.size())) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }

    header.imageSize = static_cast<std::uint32_t>(imageSize);
    image.header = header;
    image.palette.reserve(paletteSize);
    for (std::uint32_t i = 0; i < paletteSize; ++i)
        image.palette.push_back(DibPaletteEntry{table[i].red, table[i].green, table[i].blue, 0});
    image.colourTable = std::move(table);
    image.bits = std::move(bits);
    image.loaded = true;
}

// The colour under `mask` in `pixel`, from 0 to 255 whatever the mask's width:
// a narrower value's bits repeated below it (5-bit 10000 is 10000100), a wider
// one's top 8 bits, as editors read them back.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask)
{
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> shift;
    if (width >= 8)
        return value >> (width - 8);
    std::uint32_t out = 0;
    for (int at = 8 - width; at > -width; at -= width)
        out |= at >= 0 ? value << at : value >> -at;
    return out;
}

// Whether the image's data is complete enough to read pixels from.
bool drawable(const DibImage& image)
{
    const DibHeader& h = image.header;
    return image.loaded && headerSupported(h) && image.colourTable.size() >= indexedEntries(h) &&
           image.bits.size() >= std::uint64_t{dibRowSize(h.width, h.bitCount)} * static_cast<std::uint64_t>(rowCount(h));
}

} // namespace

std::uint32_t dibRowSize(std::int32_t width, std::uint16_t bitCount)
{
    if (width <= 0)
        return 0;
    const std::uint64_t bitsPerRow = static_cast<std::uint64_t>(width) * bitCount;
    return static_cast<std::uint32_t>((bitsPerRow + 31u) / 32u * 4u);
}

void loadDib(const std::string& path, DibImage& image)
{
    image = DibImage{};
    if (path.empty()) {
        image.ioResult = ioresult::fileNotFound;
        return;
    }
    const std::string hostPath = resolveDosPath(path);
    // Without waiting: opening a FIFO would otherwise hold the program until somebody writes to it.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        image.ioResult = ioResultForOpenError(errno, hostPath);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A folder, FIFO or device is no picture: it cannot be opened as one.
        ::close(fd);
        image.ioResult = ioresult::accessDenied;
        return;
    }
    FileHandle file(::fdopen(fd, "rb"));
    if (!file) {
        image.ioResult = ioResultFromErrno(errno);
        ::close(fd);
        return;
    }
    long size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0)
        size = std::ftell(file.get());
    if (size < 0) {
        image.ioResult = ioresult::readPastEnd;
        return;
    }
    FileReader reader(file.get(), static_cast<std::uint64_t>(size));
    readBitmap(reader, image);
}

void freeDib(DibImage& image)
{
    if (!image.loaded)
        return;
    const int ioResult = image.ioResult;
    image = DibImage{};
    image.ioResult = ioResult;
}

DibPixels dibPixels(const DibImage& image, int maxWidth, int maxHeight)
{
    if (!drawable(image) || maxWidth <= 0 || maxHeight <= 0)
        return {};
    const DibHeader& h = image.header;
    const int storedRows = static_cast<int>(rowCount(h));
    DibPixels out;
    out.width = std::min(h.width, maxWidth);
    out.height = std::min(storedRows, maxHeight);
    out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));

    const std::size_t rowSize = dibRowSize(h.width, h.bitCount);
    const unsigned bitsPerPixel = h.bitCount;
    for (int y = 0; y < out.height; ++y) {
        // Bottom-up rows: the last row kept is the top one shown.
        const int stored = h.height > 0 ? out.height - 1 - y : y;
        const std::uint8_t* row = image.bits.data() + static_cast<std::size_t>(stored) * rowSize;
        std::uint32_t* target = out.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
        if (trueColour(h)) {
            // 16, 24 or 32 bits, little-endian, each colour where its mask says;
            // the rest (alpha) is not drawn.
            const std::size_t bytesPerPixel = bitsPerPixel / 8u;
            for (int x = 0; x < out.width; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
                std::uint32_t pixel = 0;
                for (std::size_t i = 0; i < bytesPerPixel; ++i) pixel |= std::uint32_t{p[i]} << (8u * i);
                target[x] = 0xFF000000u | (channel(pixel, h.redMask) << 16) | (channel(pixel, h.greenMask) << 8) |
                            channel(pixel, h.blueMask);
            }
            continue;
        }
        const unsigned pixelsPerByte = 8u / bitsPerPixel;
        const unsigned mask = (1u << bitsPerPixel) - 1u;
        for (int x = 0; x < out.width; ++x) {
            const unsigned ux = static_cast<unsigned>(x);
            const unsigned shift = 8u - bitsPerPixel * (ux % pixelsPerByte + 1u);
            const DibColour& c = image.colourTable[(row[ux / pixelsPerByte] >> shift) & mask];
            target[x] = 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
        }
    }
    return out;
}

} // namespace support
