#include "support/formatting.h"

#include <gtest/gtest.h>

using namespace helioflux;

TEST(Formatting, IntegerTexts)
{
    struct Case { std::int32_t in; const char* out; };
    const Case cases[] = {{-1, "-1"}, {0, "0"}, {250, "250"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(formatInteger(c.in), c.out);
}

TEST(Formatting, RealTexts)
{
    struct Case { long double in; std::uint8_t decimals; const char* out; };
    const Case cases[] = {
        {3.14L, 1, "3.1"}, {3.14L, 0, "3"}, {656.28L, 0, "656"}, {12.96L, 1, "13.0"},
        {-2.26L, 1, "-2.3"}, {0.0L, 0, "0"},
        {1099511627776.0L * 1099511627776.0L, 0, "1208925819614629174706176"},  // wider than the field: whole
    };
    for (const auto& c : cases) EXPECT_EQ(formatReal(c.in, c.decimals), c.out);
}

TEST(Formatting, ResultsAreCutAt255)
{
    EXPECT_EQ(formatReal(1e300L, 0).size(), maxTextLength);
}

TEST(Formatting, ZeroTerminatedDoesNotDoubleTheTerminator)
{
    EXPECT_EQ(toZeroTerminated(std::string_view("ab\0", 3)), "ab");
    EXPECT_EQ(toZeroTerminated("ab"), "ab");
    EXPECT_EQ(toZeroTerminated(""), "");
}
