#pragma once
#include <cstdint>
#include <string>

namespace support {

// The longest text the formatting helpers give; longer results are cut.
inline constexpr std::size_t maxTextLength = 255;

// Decimal text of a signed integer: optional minus, digits, nothing else.
std::string formatInteger(std::int32_t value);

// Fixed-point text with the given number of decimals (no full stop for 0),
// rounded at the last digit shown; no blanks, no exponent.
std::string formatReal(long double value, std::uint8_t decimals);

} // namespace support
