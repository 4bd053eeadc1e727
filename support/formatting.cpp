#include "support/formatting.h"

#include <cstdio>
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
    // A right-justified field of 20, then the leading blanks removed: the bare number.
    char buffer[4960];  // wide enough for the largest long double in fixed notation
    std::snprintf(buffer, sizeof buffer, "%20.*Lf", static_cast<int>(decimals), value);
    std::string_view text(buffer);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return cut(std::string(text));
}

} // namespace support
