#pragma once
#include <string>

namespace support {

// Turns a file name written DOS-style, as the options record holds it, into
// one the host file system can open:
// - The record holds Latin-1 bytes; the file system's names are UTF-8 (as Qt 6
//   takes them on every Unix), so each byte above 127 becomes its UTF-8 pair.
// - A backslash is a directory separator, as is a slash.
// - Where a component of the name does not exist as spelled, an existing entry
//   that differs only in letter case (A-Z folded) is used instead; when several
//   do, the first in byte order wins.
// Components with no match are kept as written, so opening the result fails in
// the ordinary way. Drive letters are not interpreted. An empty name stays empty.
std::string resolveDosPath(const std::string& dosName);

// The record's Latin-1 bytes as UTF-8.
std::string latin1ToUtf8(const std::string& latin1);

// The entry of `directory` (a host path; empty: the current directory) named
// `name` in any letter case (A-Z folded): `name` itself when it exists as
// spelled, else the first matching entry in byte order, else `name`.
std::string findDirectoryEntry(const std::string& directory, const std::string& name);

} // namespace support
