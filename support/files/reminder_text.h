#pragma once
#include <optional>
#include <string>

namespace support {

// The text of the quit reminder: the file's lines each ended by CR LF, an empty
// line and the closing question, all cut at 1023 characters. None when the
// file cannot be opened.
std::optional<std::string> reminderText(const std::string& path);

} // namespace support
