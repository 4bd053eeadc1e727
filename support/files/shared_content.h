#pragma once
#include <string>

namespace support {

// The installed copy of the shipped title pictures, help texts and reminder.
// A file named in the options that is not at its configured place is read
// from there instead. Empty (the default): no such folder.
void setSharedContentFolder(std::string folder);
const std::string& sharedContentFolder();

// Where to open the content file `path` (a DOS-style name, as configured):
// `path` itself when a file exists there; else the shared folder's file with
// the same last name component, when one exists; else `path`, so that a
// failed open still reports the configured place.
std::string locateContent(const std::string& path);

} // namespace support
