#pragma once
#include <optional>
#include <string_view>

namespace support {

// Converts the text of a numeric input dialog to an integer. Leading blanks
// are skipped, one sign is allowed, and a leading '$' introduces hexadecimal
// digits. Anything else (trailing blanks included), no digits at all, or a
// value outside the signed 32-bit range makes the text invalid.
std::optional<long> parseDialogInteger(std::string_view text);

// The same conversion, also refusing a value outside minimum..maximum.
std::optional<long> parseDialogIntegerInRange(std::string_view text, long minimum, long maximum);

} // namespace support
