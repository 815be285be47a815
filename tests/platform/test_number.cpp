// Number parsing, rounding and printing.
#include "platform/number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// These bounds are what the integer conversions saturate to.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct ParseCase {
    std::string text;
    double expected;
};

// gtest prints a failing parameter with this, so a case shows up by its quoted input text.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

class ValueToNumberTest : public ::testing::TestWithParam<ParseCase> {};

// EXPECT_DOUBLE_EQ allows a few units of rounding error, so results such as 9.95 need not match
// bit for bit.
TEST_P(ValueToNumberTest, ParsesLikeAtofAfterFolding) {
    EXPECT_DOUBLE_EQ(platform::ValueToNumber(GetParam().text), GetParam().expected)
        << "[" << GetParam().text << "]";
}

// Full-width digits, signs, point and space behave like their ASCII forms, even when mixed with
// ASCII ("1２.５" gives 12.5). Parsing stops at the first other character: "5中" gives 5, "中5" gives
// 0, and "3e" gives 3 because an exponent without digits is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueToNumberTest,
    ::testing::Values(
        // importance and sales-point texts as typed
        ParseCase{"8", 8}, ParseCase{"7.25", 7.25}, ParseCase{"9.95", 9.95}, ParseCase{"1.2", 1.2},
        ParseCase{"0.0", 0}, ParseCase{"00", 0}, ParseCase{"10.0000001", 10.0000001},
        // atof: leading white space, longest numeric prefix, 0 without one
        ParseCase{"5abc", 5}, ParseCase{" 5", 5}, ParseCase{"  12", 12}, ParseCase{"\t\n3", 3},
        ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"-0.5", -0.5}, ParseCase{"+4", 4},
        ParseCase{"1.2.3", 1.2}, ParseCase{"5 6", 5}, ParseCase{"1e30", 1e30}, ParseCase{"2E-3", 0.002},
        ParseCase{"3e", 3}, ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"+", 0}, ParseCase{"-", 0},
        ParseCase{".", 0}, ParseCase{"e5", 0}, ParseCase{"中5", 0}, ParseCase{"5中", 5},
        // full-width forms
        ParseCase{"１２", 12}, ParseCase{"１２abc", 12}, ParseCase{"－３．５", -3.5}, ParseCase{"＋２", 2},
        ParseCase{"　７", 7}, ParseCase{"　 ８．０", 8}, ParseCase{"1２.５", 12.5},
        ParseCase{"９.9５", 9.95}));

// ValueToFloat overflows to a signed infinity instead of wrapping.
TEST(Number, FloatAndInteger) {
    EXPECT_EQ(platform::ValueToFloat("0.1"), 0.1f);
    EXPECT_EQ(platform::ValueToFloat("７.２５"), 7.25f);
    EXPECT_EQ(platform::ValueToFloat("x"), 0.0f);
    EXPECT_EQ(platform::ValueToFloat("1e300"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(platform::ValueToFloat("-1e300"), -std::numeric_limits<float>::infinity());

    struct Case {
        std::string text;
        int expected;
    };
    // ValueToInteger cuts the fraction toward zero and clamps to the int range. For example,
    // "3000000000" gives INT_MAX and "-1e20" gives INT_MIN; text that is not a number gives 0.
    const std::vector<Case> cases = {
        {"7.9", 7},
        {"-7.9", -7},
        {"20", 20},
        {"abc", 0},
        {"", 0},
        {"１５", 15},
        {"2147483647", kIntMax},
        {"3000000000", kIntMax},
        {"-2147483648", kIntMin},
        {"-1e20", kIntMin},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ValueToInteger(c.text), c.expected) << c.text;
}

// TruncateToInt cuts toward zero, so -0.5 gives 0. Values past either bound, infinities included,
// clamp to that bound, and NaN gives 0.
TEST(Number, TruncateToIntSaturates) {
    struct Case {
        double x;
        int expected;
    };
    const std::vector<Case> cases = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.5, kIntMax},
        {1e10, kIntMax},
        {-2147483648.0, kIntMin},
        {-2147483648.9, kIntMin},
        {-1e10, kIntMin},
        {std::numeric_limits<double>::infinity(), kIntMax},
        {-std::numeric_limits<double>::infinity(), kIntMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::TruncateToInt(c.x), c.expected) << c.x;
}

struct RoundCase {
    double x;
    int n;
    double expected;
    // Expected NumberToFormattedText output for x with n digits after the point.
    std::string formatted;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.x << " at " << c.n;
}

class MathRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Both functions get the same value and digit count, so rounding and printing must agree: 9.95 at
// 1 gives 10 and "10.0".
TEST_P(MathRoundTest, RoundsHalfAwayFromZeroAndFormats) {
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(platform::MathRound(c.x, c.n), c.expected) << c.x << " at " << c.n;
    EXPECT_EQ(platform::NumberToFormattedText(c.x, c.n), c.formatted) << c.x << " at " << c.n;
}

// 2.5 gives 3 and -2.5 gives -3 at 0 digits, so halves round away from zero, not to even. 1.005 at
// 2 gives 1.01 even though it is stored slightly below 1.005.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathRoundTest,
    ::testing::Values(
        RoundCase{8, 1, 8, "8.0"}, RoundCase{7.25, 1, 7.3, "7.3"}, RoundCase{9.95, 1, 10, "10.0"},
        RoundCase{0.5875, 3, 0.588, "0.588"}, // 0.5875 is stored a little below; the 1e-12 lifts it
        RoundCase{0.6875, 3, 0.688, "0.688"}, RoundCase{-0.5875, 3, -0.588, "-0.588"},
        RoundCase{-7.25, 1, -7.3, "-7.3"}, RoundCase{1.005, 2, 1.01, "1.01"}, RoundCase{2.5, 0, 3, "3"},
        RoundCase{-2.5, 0, -3, "-3"}, RoundCase{2.4999, 0, 2, "2"}, RoundCase{2, 3, 2, "2.000"},
        RoundCase{0, 3, 0, "0.000"}, RoundCase{0, 0, 0, "0"}, RoundCase{-0.0001, 1, 0, "0.0"}, // no "-0.0"
        RoundCase{0.04999, 1, 0, "0.0"}, RoundCase{0.015, 3, 0.015, "0.015"},
        RoundCase{1.0 / 3.0, 3, 0.333, "0.333"}, RoundCase{2.0 / 3.0, 3, 0.667, "0.667"},
        RoundCase{100, 0, 100, "100"}, RoundCase{1234567.891, 2, 1234567.89, "1234567.89"},
        RoundCase{45.678, 1, 45.7, "45.7"}, RoundCase{1.5, 1, 1.5, "1.5"}));

// A value too large for fixed form keeps the exponent form with 13 significant digits, and the
// requested digit count is not applied.
TEST(Number, NumberToFormattedTextKeepsExponentForm) {
    EXPECT_EQ(platform::NumberToFormattedText(12345678901234.0, 1), "1.234567890123e+13");
}

// The cases match printf's %.13g for doubles (1/3 prints 13 threes; a 14-digit integer switches to
// exponent form) and %g's six significant digits for floats.
TEST(Number, ValueTexts) {
    struct Case {
        std::string got, expected;
    };
    const std::vector<Case> cases = {
        {platform::ValueToText(0), "0"},
        {platform::ValueToText(-5), "-5"},
        {platform::ValueToText(160), "160"},
        {platform::ValueToText(kIntMin), "-2147483648"},
        {platform::DoubleToText(2.0), "2"},
        {platform::DoubleToText(0.015), "0.015"},
        {platform::DoubleToText(0.1), "0.1"},
        {platform::DoubleToText(-0.5), "-0.5"},
        {platform::DoubleToText(7.3), "7.3"},
        {platform::DoubleToText(1.0 / 3.0), "0.3333333333333"},
        {platform::DoubleToText(1234567890123.0), "1234567890123"},
        {platform::DoubleToText(12345678901234.0), "1.234567890123e+13"},
        {platform::DoubleToText(1e20), "1e+20"},
        {platform::DoubleToText(0.00001), "1e-05"},
        {platform::DoubleToText(0.0), "0"},
        {platform::FloatToText(0.1f), "0.1"},
        {platform::FloatToText(2.5f), "2.5"},
        {platform::FloatToText(1.0f / 3.0f), "0.333333"},
        {platform::FloatToText(123456789.0f), "1.23457e+08"},
        {platform::FloatToText(75.5f), "75.5"},
        {platform::BoolToText(true), "真"},
        {platform::BoolToText(false), "假"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// What the program writes as a number is one; texts with words, blanks,
// symbols alone or a second point are none.
TEST(Number, TextIsNumber) {
    // Accepted: optional sign, digits with at most one point on either side, and an exponent with
    // digits.
    for (const char* yes :
         {"0", "5", "104.56", "-0.5", "+3", ".5", "5.", "1.0", "0.000", "1.234567890123e+13", "1e-05", "2E3"})
        EXPECT_TRUE(platform::TextIsNumber(yes)) << yes;
    // Rejected: empty text, a lone sign or point, surrounding blanks, an exponent without digits,
    // inf, nan, hex and full-width digits.
    for (const char* no : {"", "+", "-", ".", "1.2.3", " 1", "1 ", "1e", "1e+", "e5", "inf", "nan", "１",
                           "Competitor 1", "1 - Worst", "12a", "0x10"})
        EXPECT_FALSE(platform::TextIsNumber(no)) << no;
}

// A locale with a decimal comma must change nothing.
TEST(Number, IndependentOfTheProcessLocale) {
    // Tries several comma-decimal locale names and keeps the first one installed.
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null when the named locale is unavailable, so the loop moves on to the
        // next name.
        if ((found = std::setlocale(LC_NUMERIC, name))) break;
    }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // The destructor puts LC_NUMERIC back to "C" even when an ASSERT leaves the test early, so
    // later tests run in the default locale.
    struct Restore {
        ~Restore() { std::setlocale(LC_NUMERIC, "C"); }
    } restore;
    // Confirms that the locale found really uses a comma before the checks rely on it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_DOUBLE_EQ(platform::ValueToNumber("7.25"), 7.25);
    // A comma is not taken as a decimal point; parsing stops at it and gives 7.
    EXPECT_DOUBLE_EQ(platform::ValueToNumber("7,25"), 7);
    EXPECT_EQ(platform::ValueToFloat("0.5"), 0.5f);
    EXPECT_EQ(platform::NumberToFormattedText(7.25, 1), "7.3");
    EXPECT_EQ(platform::NumberToFormattedText(2, 3), "2.000");
    EXPECT_EQ(platform::DoubleToText(0.015), "0.015");
    EXPECT_EQ(platform::FloatToText(2.5f), "2.5");
}

} // namespace
