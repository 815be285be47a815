/*
 * Converts between text and numbers. Parsing first turns full-width digits, signs, point and
 * ideographic space into ASCII. It then reads the longest leading number with the "C" locale, so
 * the decimal point is always '.', and text without a number gives 0. Integer and float
 * conversions saturate instead of overflowing, and doubles print with 13 significant digits.
 */
#include "platform/number.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace platform {
namespace {

// The "C" locale, created once, for strtod_l.
locale_t CLocale() {
    // Created on the first call only; if newlocale fails, the null stays cached and every parse
    // takes the hand-written path.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Turns the full-width forms that may start a number into ASCII. All of them
// are three bytes in UTF-8: U+FF0B..U+FF19 are EF BC 8B..99, U+3000 is E3 80 80.
std::string FoldFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (i + 3 <= text.size()) {
            auto b0 = static_cast<unsigned char>(text[i]);
            auto b1 = static_cast<unsigned char>(text[i + 1]);
            auto b2 = static_cast<unsigned char>(text[i + 2]);
            // For example, U+FF15 (EF BC 95) becomes '!' + 0x14, which is '5'; 0x8B, 0x8D and 0x8E
            // give '+', '-' and '.'.
            if (b0 == 0xEF && b1 == 0xBC &&
                ((b2 >= 0x90 && b2 <= 0x99) || b2 == 0x8B || b2 == 0x8D || b2 == 0x8E)) {
                // U+FF01.. map to '!'..: the offset from 0x81 gives the ASCII code from '!'.
                out.push_back(static_cast<char>('!' + (b2 - 0x81)));
                i += 3;
                continue;
            }
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
                out.push_back(' ');
                i += 3;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// Works like %.*g: precision counts significant digits, and a conversion error gives the empty
// text.
std::string PrintG(double x, int precision) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, precision);
    if (res.ec != std::errc()) return {};
    return std::string(buf, res.ptr);
}

} // namespace

double ValueToNumber(std::string_view text) {
    const std::string folded = FoldFullWidth(text);
    locale_t loc = CLocale();
    if (loc == static_cast<locale_t>(nullptr)) {
        // Without a C locale object, parse the plain decimal form by hand.
        std::size_t i = 0;
        while (i < folded.size() && (folded[i] == ' ' || (folded[i] >= '\t' && folded[i] <= '\r'))) ++i;
        const char* first = folded.data() + i;
        const char* last = folded.data() + folded.size();
        bool negative = false;
        // from_chars does not take a leading '+', so the sign is handled here; text with no digits
        // leaves value at 0.
        if (first != last && (*first == '+' || *first == '-')) {
            negative = *first == '-';
            ++first;
        }
        double value = 0;
        std::from_chars(first, last, value, std::chars_format::general);
        return negative ? -value : value;
    }
    // Parses the leading number and ignores what follows, so "12abc" gives 12 and "abc" gives 0.
    return strtod_l(folded.c_str(), nullptr, loc);
}

float ValueToFloat(std::string_view text) {
    const double d = ValueToNumber(text);
    // A value beyond float's range gives infinity of that sign.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Truncates toward zero (-2.7 gives -2), NaN gives 0, and values at or beyond int's limits
// saturate to them.
int TruncateToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

int ValueToInteger(std::string_view text) {
    return TruncateToInt(ValueToNumber(text));
}

double MathRound(double x, int n) {
    if (x == 0) return 0;
    const double scale = std::pow(10.0, n);
    // Rounds half away from zero on the magnitude. The 1e-12 lifts products like 2.675 * 100,
    // which is stored just under 267.5, so MathRound(2.675, 2) gives 2.68. A negative n rounds to
    // tens: MathRound(1234, -2) gives 1200.
    const double scaled = std::fabs(x) * scale + 1e-12;
    double whole = std::trunc(scaled);
    if (scaled - whole >= 0.5) whole += 1;
    if (whole == 0) return 0; // no negative zero: it would print as "-0"
    const double result = whole / scale;
    return x < 0 ? -result : result;
}

// Pads with zeros to n decimals after rounding: (3, 2) prints "3" and becomes "3.00", and (2.5, 3)
// gives "2.500".
std::string NumberToFormattedText(double x, int n) {
    std::string text = PrintG(MathRound(x, n), 13);
    if (n <= 0) return text;
    if (text.find_first_of("eEni") != std::string::npos) return text; // exponent, inf, nan
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text.push_back('.');
    }
    const std::size_t decimals = text.size() - point - 1;
    if (decimals < static_cast<std::size_t>(n)) text.append(static_cast<std::size_t>(n) - decimals, '0');
    return text;
}

// Needs at least one mantissa digit, and digits after any exponent mark; blanks are refused.
// "+.5", "1." and "1e5" pass; ".", "1e" and " 1" fail.
bool TextIsNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

std::string ValueToText(int value) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string DoubleToText(double value) {
    return PrintG(value, 13);
}

std::string FloatToText(float value) {
    return PrintG(static_cast<double>(value), 6);
}

std::string BoolToText(bool value) {
    return value ? "真" : "假";
}

} // namespace platform
