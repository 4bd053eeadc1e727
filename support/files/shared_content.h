#pragma once
#include <string>

namespace support {

// The installed copy of the shipped title pictures, help texts and reminder.
// A file named in the options that is not at its configured place is read
// from there instead. Empty (the default): no such folder.
void setSharedContentFolder(std::string folder);
const std::string& sharedContentFolder();

// The language whose texts are read first: the name of a folder beside the
// configured file and in the shared folder ("de"). Empty (the default): none.
void setContentLanguage(std::string language);

// Where to open the content file `path` (a DOS-style name, as configured),
// the first that exists of: the file of that name in the language's folder
// beside `path`, then in the shared folder's language folder; `path` itself;
// the shared folder's file of that name. Else `path`, so that a failed open
// still reports the configured place.
std::string locateContent(const std::string& path);

} // namespace support
