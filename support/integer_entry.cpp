/*
 * Parses the integer text of a dialog. It consumes leading blanks, then an optional sign, then an
 * optional '$', in that order. After that, every remaining character must be a digit in the chosen
 * base, and the magnitude is checked against the signed 32-bit range as it grows. The range
 * variant only filters that result.
 */
#include "support/integer_entry.h"

#include <cstdint>
#include <limits>

namespace support {

namespace {

std::optional<int> digitValue(char c, int base)
{
    // Starting at base makes any character that is not a digit or hex letter fail the check below.
    // In base 10, the letters a-f fail it too.
    int value = base;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value >= base) return std::nullopt;
    return value;
}

} // namespace

std::optional<long> parseDialogInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    }
    if (pos == text.size()) return std::nullopt;  // no digits

    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const std::optional<int> digit = digitValue(text[pos], base);
        if (!digit) return std::nullopt;
        magnitude = magnitude * base + *digit;
        // The check runs after every digit, so the 64-bit accumulator cannot overflow.
        // "-2147483648" passes with a limit of 2^31, while "2147483648" fails.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<long>(negative ? -magnitude : magnitude);
}

std::optional<long> parseDialogIntegerInRange(std::string_view text, long minimum, long maximum)
{
    const std::optional<long> value = parseDialogInteger(text);
    if (!value || *value < minimum || *value > maximum) return std::nullopt;
    return value;
}

} // namespace support
