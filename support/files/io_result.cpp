/*
 * Translates errno values into the program's I/O result codes. One mapping handles failed opens
 * and tells a missing file from a missing folder; a general mapping handles other calls.
 */
#include "support/files/io_result.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace support {

IoResult ioResultForOpenError(int errorNumber, const std::string& path)
{
    switch (errorNumber) {
    case ENOENT: {
        // ENOENT alone does not say which part is missing; a parent that is a directory means the
        // file itself is absent, as for pics/title.bmp in an existing pics.
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (parent.empty())
            return ioresult::fileNotFound;
        std::error_code error;
        return std::filesystem::is_directory(parent, error) ? ioresult::fileNotFound : ioresult::pathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ioresult::pathNotFound;
    case EMFILE:
    case ENFILE:
        return ioresult::tooManyOpenFiles;
    default:  // EACCES, EPERM, EISDIR, EROFS and the rest: the file is there but cannot be read
        return ioresult::accessDenied;
    }
}

IoResult ioResultFromErrno(int errorNumber)
{
    switch (errorNumber) {
    case 0: return ioresult::ok;
    case ENOENT: return ioresult::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return ioresult::pathNotFound;
    case EMFILE:
    case ENFILE: return ioresult::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return ioresult::accessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return ioresult::diskWriteError;
    case EBADF: return ioresult::fileNotOpen;
    default: return ioresult::deviceError;
    }
}

} // namespace support
