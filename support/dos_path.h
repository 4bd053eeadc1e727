#pragma once
#include <string>

namespace helioflux {

// Turns a file name written DOS-style into one the host file system can open.
// A backslash is a directory separator. Where a component of the name does not
// exist as spelled, an existing entry that differs only in letter case (A-Z
// folded) is used instead; when several do, the first in byte order wins.
// Components with no match are kept as written, so opening the result fails in
// the ordinary way. Drive letters are not interpreted. An empty name stays empty.
std::string resolveDosPath(const std::string& dosName);

} // namespace helioflux
