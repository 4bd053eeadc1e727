/*
 * Translates errno values into the DOS-style IoResult numbers. 0 maps to success, and any errno
 * not listed falls back to a device error.
 */
#include "support/io_result.h"

#include <cerrno>

namespace helioflux {

IoResult ioResultFromErrno(int error)
{
    switch (error) {
    case 0: return ioOk;
    case ENOENT: return ioFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return ioPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return ioAccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return ioDiskWriteError;
    case EBADF: return ioFileNotOpen;
    default: return ioDeviceError;
    }
}

} // namespace helioflux
