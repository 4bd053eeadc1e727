#pragma once
#include <optional>
#include <string>

namespace support {

// The longest text the quit reminder's box shows, closing question included.
inline constexpr std::size_t reminderLimit = 1023;

// The quit reminder file's text: its lines each ended by CR LF, then an empty
// line, all cut at reminderLimit characters; the caller adds the closing
// question in the reader's language. None when the file cannot be opened.
std::optional<std::string> reminderText(const std::string& path);

} // namespace support
