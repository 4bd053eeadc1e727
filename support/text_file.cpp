#include "support/text_file.h"

#include "support/dos_path.h"

#include <cerrno>
#include <sys/stat.h>

namespace support {

IoResult TextFile::open(const std::string& path)
{
    close();
    const std::string hostPath = resolveDosPath(path);
    errno = 0;
    file_ = std::fopen(hostPath.c_str(), "rb");
    if (!file_) return ioResultForOpenError(errno == 0 ? ENOENT : errno, hostPath);
    struct stat st {};
    if (::fstat(::fileno(file_), &st) == 0 && S_ISDIR(st.st_mode)) {
        // A folder opens for reading here, but it is no text: it cannot be opened as one.
        close();
        return ioresult::accessDenied;
    }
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
        // A NUL byte would end the text wherever it is passed on as a C string: it shows as a blank.
        if (line.size() < maxLineLength) line.push_back(c == 0 ? ' ' : static_cast<char>(c));
        c = nextByte();
    }
    if (c == '\r') {
        const int after = nextByte();
        if (after != '\n' && after != EOF) std::ungetc(after, file_);
    }
    return line;
}

} // namespace support
