#pragma once
#include <string>

namespace support {

// I/O result numbers shown to the user, numbered as the DOS file functions
// number them. 0 means success.
using IoResult = int;
namespace ioresult {
inline constexpr IoResult ok = 0;
inline constexpr IoResult fileNotFound = 2;
inline constexpr IoResult pathNotFound = 3;
inline constexpr IoResult tooManyOpenFiles = 4;
inline constexpr IoResult accessDenied = 5;
inline constexpr IoResult readPastEnd = 100;
inline constexpr IoResult diskWriteError = 101;
inline constexpr IoResult fileNotOpen = 103;
inline constexpr IoResult deviceError = 162;
} // namespace ioresult

// The I/O result for a failed open of `path` (a host path, as opened) whose
// errno was `errorNumber`. A missing file in an existing directory is "file
// not found"; a missing directory on the way is "path not found".
IoResult ioResultForOpenError(int errorNumber, const std::string& path);

// The I/O result for a failed write, flush, close, rename or delete.
IoResult ioResultFromErrno(int errorNumber);

} // namespace support
