#include "support/formatting.h"

#include <charconv>
#include <string_view>

namespace support {

namespace {
std::string cut(std::string text)
{
    if (text.size() > maxTextLength) text.resize(maxTextLength);
    return text;
}
} // namespace

std::string formatInteger(std::int32_t value)
{
    return std::to_string(value);
}

std::string formatReal(long double value, std::uint8_t decimals)
{
    // Always with a point, whatever the locale of the program: the windows put
    // in the language's separator where they show a number, files keep this.
    char buffer[4960];  // wide enough for the largest long double in fixed notation
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return cut(std::string(buffer, written.ptr));
}

} // namespace support
