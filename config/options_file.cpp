#include "config/options_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace helioflux {

namespace {

std::string inDirectory(const std::string& directory, const char* name)
{
    if (directory.empty()) return name;
    return directory + "/" + name;
}

// Writes all of `size` bytes to `fd`; false with errno set on failure.
bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies `from` to `to`; a missing source is not an error (there is nothing to keep).
IoResult copyFile(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno == ENOENT ? ioresult::ok : ioResultFromErrno(errno);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return ioResultFromErrno(error);
    }
    IoResult result = ioresult::ok;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { result = ioResultFromErrno(errno); break; }
        if (n == 0) break;
        if (!writeAll(out, buffer, static_cast<std::size_t>(n))) { result = ioResultFromErrno(errno); break; }
    }
    ::close(in);
    if (::close(out) != 0 && result == ioresult::ok) result = ioResultFromErrno(errno);
    return result;
}

} // namespace

OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory)
{
    std::FILE* file = std::fopen(inDirectory(directory, optionsFileName).c_str(), "rb");
    if (!file) return OptionsReadStatus::Missing;
    OptionsRecord read{};
    const bool whole = std::fread(&read, sizeof read, 1, file) == 1;
    std::fclose(file);
    if (!whole || fieldText(read.version) != expectedVersion) return OptionsReadStatus::Obsolete;
    record = read;
    return OptionsReadStatus::Read;
}

IoResult writeOptionsFile(const OptionsRecord& record, const std::string& directory)
{
    const std::string target = inDirectory(directory, optionsFileName);
    const std::string backup = inDirectory(directory, optionsBackupName);
    // Keeping the backup is best effort: the record itself must still reach the file.
    (void)copyFile(target, backup);

    const std::string temporary = target + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ioResultForOpenError(errno, temporary);
    IoResult result = ioresult::ok;
    if (!writeAll(fd, &record, sizeof record) || ::fsync(fd) != 0) result = ioResultFromErrno(errno);
    if (::close(fd) != 0 && result == ioresult::ok) result = ioResultFromErrno(errno);
    if (result == ioresult::ok && std::rename(temporary.c_str(), target.c_str()) != 0) result = ioResultFromErrno(errno);
    if (result != ioresult::ok) std::remove(temporary.c_str());
    return result;
}

IoResult deleteOptionsFile(const std::string& directory)
{
    if (std::remove(inDirectory(directory, optionsFileName).c_str()) != 0) return ioResultFromErrno(errno);
    return ioresult::ok;
}

} // namespace helioflux
