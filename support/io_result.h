#pragma once
#include <cstdint>

namespace helioflux {

// File errors as the DOS-style numbers the exercise reports to its users.
enum IoResult : std::uint16_t {
    ioOk = 0,
    ioFileNotFound = 2,
    ioPathNotFound = 3,
    ioAccessDenied = 5,
    ioReadPastEnd = 100,
    ioDiskWriteError = 101,
    ioFileNotOpen = 103,
    ioDeviceError = 162,
};

// Maps an errno value onto the nearest DOS I/O result.
IoResult ioResultFromErrno(int error);

} // namespace helioflux
