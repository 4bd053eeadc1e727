/*
 * Tests parseDialogInteger, which reads dialog text as a signed 32-bit integer, in decimal or in
 * hexadecimal after '$'. Leading blanks are allowed, but nothing may follow the digits.
 * parseDialogIntegerInRange also refuses values outside a closed range. Every failure comes back
 * as an empty optional rather than an exception.
 */
#include "support/integer_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using support::parseDialogInteger;
using support::parseDialogIntegerInRange;

TEST(IntegerEntry, ConvertsDialogText)
{
    struct Case { std::string text; std::optional<long> value; };
    // "$14" is hexadecimal 0x14, which is 20. The limits are exactly the 32-bit range, so one past
    // either end in decimal or hex is refused.
    const Case cases[] = {
        {"20", 20},
        {"   20", 20},           // leading blanks skipped
        {"+7", 7},
        {"-7", -7},
        {"$14", 20},             // hexadecimal
        {"$fF", 255},
        {"-$10", -16},
        {"2147483647", 2147483647L},
        {"-2147483648", -2147483648L},
        {"$7FFFFFFF", 2147483647L},
        {"20 ", std::nullopt},   // trailing blank
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},    // hex digit without '$'
        {"$1g", std::nullopt},
        {"+-5", std::nullopt},   // one sign only
        {"- 5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.text + "\"");
        EXPECT_EQ(parseDialogInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerEntry, RefusesValuesOutsideTheRange)
{
    struct Case { std::string text; long minimum; long maximum; std::optional<long> value; };
    // Both bounds are inclusive: 5 and 80 are accepted, while 4 and 81 are refused. "-5" parses
    // but lies below the range, so it is refused too.
    const Case cases[] = {
        {"5", 5, 80, 5},       {"80", 5, 80, 80},   {" 20", 5, 80, 20}, {"$14", 5, 80, 20},
        {"4", 5, 80, {}},      {"81", 5, 80, {}},   {"abc", 5, 80, {}}, {"20 ", 5, 80, {}},
        {"", 5, 80, {}},       {"1000", 5, 1000, 1000},                 {"1001", 5, 1000, {}},
        {"-5", 5, 80, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.text + "\" for " + std::to_string(c.minimum) + ".." + std::to_string(c.maximum));
        EXPECT_EQ(parseDialogIntegerInRange(c.text, c.minimum, c.maximum), c.value) << '"' << c.text << '"';
    }
}
