/*
 * Tests formatInteger and formatReal: integers across the whole 32-bit range, reals rounded to a
 * given number of decimals, results cut to maxTextLength characters, and a decimal point that
 * stays a point when the C numeric locale uses a comma.
 */
#include "support/formatting.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace support;

TEST(Formatting, IntegerTexts)
{
    struct Case { const char* name; std::int32_t in; const char* out; };
    const Case cases[] = {
        {"minus one", -1, "-1"},
        {"zero", 0, "0"},
        {"positive", 250, "250"},
        {"most negative", -2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatInteger(c.in), c.out);
    }
}

TEST(Formatting, RealTexts)
{
    struct Case { const char* name; long double in; std::uint8_t decimals; const char* out; };
    // Rounding can carry into the units, as 12.96 to one decimal becomes 13.0 and keeps its
    // decimal digit.
    const Case cases[] = {
        {"one decimal", 3.14L, 1, "3.1"},
        {"no decimals", 3.14L, 0, "3"},
        {"no decimals, three digits", 656.28L, 0, "656"},
        {"rounding carries into the units", 12.96L, 1, "13.0"},
        {"negative", -2.26L, 1, "-2.3"},
        {"zero", 0.0L, 0, "0"},
        {"wider than the field", 1099511627776.0L * 1099511627776.0L, 0, "1208925819614629174706176"},  // whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatReal(c.in, c.decimals), c.out);
    }
}

TEST(Formatting, ResultsAreCutAt255)
{
    // 1e300 written in full has 301 digits, so the cut to maxTextLength applies.
    EXPECT_EQ(formatReal(1e300L, 0).size(), maxTextLength);
}

// A program with windows runs in the desktop's locale, where a comma may be
// the decimal separator; the numbers of files and results keep their point.
TEST(Formatting, RealsKeepTheirPointInACommaLocale)
{
    // The locale name is copied into a string because a later setlocale call may overwrite the
    // text the returned pointer points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale; scripts/install-deps.sh makes one";
    EXPECT_EQ(formatReal(2.5L, 1), "2.5");
    EXPECT_EQ(formatReal(-1234.25L, 2), "-1234.25");
    // The numeric locale is restored so that later tests run in the same locale. A skipped test
    // never changed it, because the setlocale call failed.
    std::setlocale(LC_NUMERIC, before.c_str());
}
