#pragma once
// Number parsing, rounding and printing, independent of the process locale
// (the GUI run time sets LC_NUMERIC from the environment, so the C library's
// locale-dependent printf and strtod are never used here).

#include <string>
#include <string_view>

namespace platform {

// Parses like the C function atof after the full-width digits ０-９, signs ＋ －,
// point ． and the ideographic blank U+3000 are turned into their ASCII forms:
// leading white space is skipped, the longest numeric prefix is read, and a text
// without one gives 0 ("5abc" -> 5, "" -> 0, "1e30" -> 1e30).
double ValueToNumber(std::string_view text);

// ValueToNumber rounded to single precision (out-of-range values become +-inf).
float ValueToFloat(std::string_view text);

// Truncates toward zero and saturates to the int range; NaN gives 0.
int TruncateToInt(double x);

// ValueToNumber truncated toward zero, saturated as TruncateToInt.
int ValueToInteger(std::string_view text);

// x rounded half away from zero at n decimals: 0 stays 0; otherwise
// |x| * 10^n + 1e-12, its integer part, plus 1 when the fraction is at least
// 0.5, divided by 10^n, with the sign put back (a result of 0 gets no sign).
double MathRound(double x, int n);

// MathRound(x, n) printed with up to 13 significant digits, then padded with
// zeros to exactly n decimals (a point is added when there is none); n <= 0
// gives no point. A text in exponent form, "inf" or "nan" is returned as printed.
std::string NumberToFormattedText(double x, int n);

// Whether the whole text is one number as the program writes numbers: an
// optional sign, digits with at most one decimal point (at least one digit),
// and an optional exponent ("12", "-0.5", ".5", "1.2e+13"); no blanks.
bool TextIsNumber(std::string_view text);

// Texts of values, one name per type so that no call is silently converted:
// int "%d", double "%.13g", float "%.6g", bool "真" / "假".
std::string ValueToText(int value);
std::string ValueToText(double) = delete;
std::string ValueToText(float) = delete;
std::string ValueToText(bool) = delete;
std::string DoubleToText(double value);
std::string FloatToText(float value);
std::string BoolToText(bool value);

} // namespace platform
