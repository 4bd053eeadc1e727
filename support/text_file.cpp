#include "support/text_file.h"

#include "support/dos_path.h"

#include <cerrno>

namespace helioflux {

IoResult TextFile::open(const std::string& path)
{
    close();
    errno = 0;
    file_ = std::fopen(resolveDosPath(path).c_str(), "rb");
    if (!file_) return ioResultForOpenError(errno == 0 ? ENOENT : errno, resolveDosPath(path));
    ended_ = false;
    return ioresult::ok;
}

void TextFile::rewind()
{
    if (!file_) return;
    std::rewind(file_);
    ended_ = false;
}

void TextFile::close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

int TextFile::nextByte()
{
    if (ended_) return EOF;
    const int c = std::fgetc(file_);
    if (c == EOF || c == 26) {
        ended_ = true;
        return EOF;
    }
    return c;
}

std::optional<std::string> TextFile::nextLine()
{
    if (!file_) return std::nullopt;
    int c = nextByte();
    if (c == EOF) return std::nullopt;
    std::string line;
    while (c != EOF && c != '\r' && c != '\n') {
        if (line.size() < maxLineLength) line.push_back(static_cast<char>(c));
        c = nextByte();
    }
    if (c == '\r') {
        const int after = nextByte();
        if (after != '\n' && after != EOF) std::ungetc(after, file_);
    }
    return line;
}

} // namespace helioflux
