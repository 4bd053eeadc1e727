#include "support/files/text_file.h"

#include "support/files/dos_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

IoResult TextFile::open(const std::string& path)
{
    close();
    const std::string hostPath = resolveDosPath(path);
    // Without waiting: opening a FIFO would otherwise hold the program until somebody writes to it.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ioResultForOpenError(errno, hostPath);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A folder, FIFO or device is no text: it cannot be opened as one.
        ::close(fd);
        return ioresult::accessDenied;
    }
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        const int error = errno;
        ::close(fd);
        return ioResultFromErrno(error);
    }
    ended_ = false;
    bytesRead_ = 0;
    return ioresult::ok;
}

void TextFile::rewind()
{
    if (!file_) return;
    std::rewind(file_);
    ended_ = false;
    bytesRead_ = 0;
}

void TextFile::close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

int TextFile::nextByte()
{
    if (ended_) return EOF;
    if (bytesRead_ >= maxTextSize) {
        ended_ = true;
        return EOF;
    }
    ++bytesRead_;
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
        if (after != '\n' && after != EOF) {
            std::ungetc(after, file_);
            --bytesRead_;
        }
    }
    return line;
}

} // namespace support
