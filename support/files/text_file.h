#pragma once
#include "support/files/io_result.h"

#include <cstdio>
#include <optional>
#include <string>

namespace support {

// A plain text file read line by line the way help and reminder files are read:
// a line ends at CR (a following LF is skipped) or at a lone LF; byte 26 ends
// the text; at most 255 characters of a line are kept, the rest is skipped;
// a NUL byte shows as a blank. A read error ends the text where it happened,
// and so does its first MiB. The name is DOS-style, in the record's Latin-1
// (see resolveDosPath). Only a regular file opens: a folder, FIFO or device is
// refused at once (access denied), without waiting for a writer.
class TextFile {
public:
    static constexpr std::size_t maxLineLength = 255;
    static constexpr std::size_t maxTextSize = std::size_t{1} << 20;

    TextFile() = default;
    ~TextFile() { close(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    IoResult open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void rewind();
    void close();
    // The next line, or none at the end of the text.
    std::optional<std::string> nextLine();

private:
    int nextByte();
    std::FILE* file_ = nullptr;
    bool ended_ = false;
    std::size_t bytesRead_ = 0;
};

} // namespace support
