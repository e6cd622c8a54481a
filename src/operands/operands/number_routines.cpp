#include "operands/number_routines.h"

#include <fast_float/fast_float.h>
#ifndef __EMSCRIPTEN__
#include <fmt/compile.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

namespace operands {

namespace {

// ---------------------------------------------------------------------------
// Reading

/// Stands for the end of the text and for every character the reader does not know;
/// it fits no part of the grammar, so reading stops there.
constexpr int NoCharacter = -1;

/// Significant decimal digits kept for the conversion. A double is decided by at most
/// 767 significant digits, so 800 plus one sticky digit always rounds correctly.
constexpr std::size_t KeptDigits = 800;

/// Any power of ten beyond this overflows or underflows whatever the kept digits are,
/// so the power written for the conversion is clamped here and the buffer stays short.
constexpr std::int64_t ExponentLimit = 100000;

/// The exponent of the text saturates here. It must stay far above any shift that
/// dropped whole digits or leading fraction zeros can give (one per character of the
/// text), so that "1" with a million zeros and "e-1000000" still gives 1.
constexpr std::int64_t ExponentSaturation = 100'000'000'000'000'000;

/// Walks a text character by character, skipping blanks, tabs and line feeds
/// wherever they stand, and showing every character that is not ASCII as NoCharacter.
template <typename Char> class Cursor {
public:
    explicit Cursor(std::basic_string_view<Char> text)
        : m_text(text)
    {
    }

    /// The current character as an ASCII code, or NoCharacter.
    int peek()
    {
        while (m_pos < m_text.size() && isSkipped(codeOf(m_text[m_pos])))
            ++m_pos;
        if (m_pos >= m_text.size())
            return NoCharacter;
        const unsigned code = codeOf(m_text[m_pos]);
        return code < 0x80 ? static_cast<int>(code) : NoCharacter;
    }

    /// Moves past the current character; call only after peek() gave a character.
    void advance() { ++m_pos; }

private:
    static unsigned codeOf(Char c)
    {
        // UTF-8 bytes and UTF-16 units are both looked at as unsigned code units: the
        // lead and trail bytes of UTF-8 and every unit of UTF-16 outside ASCII are
        // 0x80 or more, so no non-ASCII character can pass for an ASCII one.
        if constexpr (sizeof(Char) == 1)
            return static_cast<unsigned char>(c);
        else
            return static_cast<unsigned>(c);
    }

    static bool isSkipped(unsigned code) { return code == ' ' || code == '\t' || code == '\n'; }

    std::basic_string_view<Char> m_text;
    std::size_t m_pos = 0;
};

bool isDecimalDigit(int c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalDigitValue(int c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

/// Reads digits of base 16 or 8 after "&H" or "&O" as an unsigned whole number. The
/// value saturates at 2^64 - 1 (about 1.8E+19): further digits are read but add nothing.
template <typename Char, typename DigitValue>
double readPrefixedDigits(Cursor<Char> &cursor, unsigned base, DigitValue digitValue)
{
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (int d = digitValue(cursor.peek()); d >= 0; d = digitValue(cursor.peek())) {
        cursor.advance();
        if (value > (Most - static_cast<unsigned>(d)) / base)
            value = Most;
        else
            value = value * base + static_cast<unsigned>(d);
    }
    return static_cast<double>(value);
}

/// The significant digits of a decimal text and the power of ten that scales them.
class DecimalDigits {
public:
    /// Takes one digit before the decimal point.
    void addWholeDigit(int c)
    {
        m_anyDigit = true;
        if (m_digits.empty() && c == '0')
            return; // a leading zero
        if (m_digits.size() < KeptDigits) {
            m_digits.push_back(static_cast<char>(c));
        } else {
            ++m_scale; // dropped, but it still counts for the magnitude
            m_droppedNonZero = m_droppedNonZero || c != '0';
        }
    }

    /// Takes one digit after the decimal point.
    void addFractionDigit(int c)
    {
        m_anyDigit = true;
        if (m_digits.empty() && c == '0') {
            --m_scale; // a leading zero of the fraction moves the first digit down
        } else if (m_digits.size() < KeptDigits) {
            m_digits.push_back(static_cast<char>(c));
            --m_scale;
        } else {
            m_droppedNonZero = m_droppedNonZero || c != '0';
        }
    }

    bool anyDigit() const { return m_anyDigit; }

    /// The value, the digits scaled by ten to the power of m_scale plus @p exponent.
    double value(bool negative, std::int64_t exponent) const
    {
        if (m_digits.empty())
            return negative ? -0.0 : 0.0;

        std::int64_t scale = m_scale + exponent;
        scale = std::clamp(scale, -ExponentLimit, ExponentLimit);

        // "-", the digits, a sticky "1" standing for dropped digits that were not all
        // zero (so that a tie between two doubles is not wrongly seen), "e", the scale.
        std::string buffer;
        buffer.reserve(m_digits.size() + 16);
        if (negative)
            buffer.push_back('-');
        buffer += m_digits;
        if (m_droppedNonZero) {
            buffer.push_back('1');
            --scale;
        }
        buffer.push_back('e');
        char exponentText[24];
        const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, scale);
        buffer.append(exponentText, written.ptr);

        // Correctly rounded, ties to even; a value too large comes back infinite and one
        // too small as zero with the sign.
        double result = 0.0;
        fast_float::from_chars(buffer.data(), buffer.data() + buffer.size(), result);
        if (std::isinf(result)) {
            // Too large gives the largest finite double with the text's sign: every text
            // stays a finite number.
            constexpr double Largest = std::numeric_limits<double>::max();
            return negative ? -Largest : Largest;
        }
        return result;
    }

private:
    std::string m_digits; // no leading zeros, at most KeptDigits
    std::int64_t m_scale = 0;
    bool m_anyDigit = false;
    bool m_droppedNonZero = false;
};

bool isExponentLetter(int c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

template <typename Char> double readNumberOf(std::basic_string_view<Char> text)
{
    Cursor<Char> cursor(text);

    if (cursor.peek() == '&') {
        cursor.advance();
        const int kind = cursor.peek();
        if (kind == 'H' || kind == 'h') {
            cursor.advance();
            return readPrefixedDigits(cursor, 16, hexDigitValue);
        }
        if (kind == 'O' || kind == 'o') {
            cursor.advance();
            return readPrefixedDigits(cursor, 8, octalDigitValue);
        }
        // "&" followed by anything else gives 0, a digit included: "&17" is not taken
        // as octal. A box of two characters can only hold "&" and one more character,
        // and 0 is what every other text that is no number gives.
        return 0.0;
    }

    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }

    DecimalDigits digits;
    while (isDecimalDigit(cursor.peek())) {
        digits.addWholeDigit(cursor.peek());
        cursor.advance();
    }
    if (cursor.peek() == '.') {
        cursor.advance();
        while (isDecimalDigit(cursor.peek())) {
            digits.addFractionDigit(cursor.peek());
            cursor.advance();
        }
    }
    if (!digits.anyDigit())
        return 0.0;

    // The exponent counts only with at least one digit after the letter and its sign.
    std::int64_t exponent = 0;
    if (isExponentLetter(cursor.peek())) {
        cursor.advance();
        bool exponentNegative = false;
        if (cursor.peek() == '+' || cursor.peek() == '-') {
            exponentNegative = cursor.peek() == '-';
            cursor.advance();
        }
        while (isDecimalDigit(cursor.peek())) {
            exponent = exponent < ExponentSaturation / 10 ? exponent * 10 + (cursor.peek() - '0')
                                                          : ExponentSaturation;
            cursor.advance();
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    return digits.value(negative, exponent);
}

// ---------------------------------------------------------------------------
// Whole numbers

/// Largest magnitude below which a double can have a fraction.
constexpr double TwoTo52 = 4503599627370496.0;

/// Rounds to the nearest whole number, a value halfway going to the even neighbour.
/// Uses only floor, exact additions and comparisons, so the rounding mode of the
/// floating-point unit does not matter.
double roundHalfEven(double x)
{
    if (!(std::fabs(x) < TwoTo52))
        return x; // already whole, or infinite, or NaN
    const double below = std::floor(x);
    const double half = below + 0.5; // exact below 2^52
    if (x < half)
        return below;
    if (x > half)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::int32_t clampToInt32(double q)
{
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(q))
        return 0;
    if (q <= Lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (q >= Highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(q);
}

// ---------------------------------------------------------------------------
// Writing

/// Exponents of ten, after the rounding to 15 digits, that are written without an
/// exponent: 0.00001 is still "0.00001", 0.000001 is "1E-06"; 999999999999999 is
/// written out, 1E+15 is not.
constexpr int LowestPlainExponent = -5;
constexpr int HighestPlainExponent = 14;

} // namespace

double Read_Number(std::u16string_view text)
{
    return readNumberOf(text);
}

double Read_Number(std::string_view text)
{
    return readNumberOf(text);
}

std::string Number_Text(double x)
{
    if (x == 0.0)
        return "0"; // -0 too
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";

    // d.dddddddddddddde+XX: the 15 significant digits, rounded from the exact binary
    // value (a tie to even), and the exponent.
    char scientific[40];
#ifdef __EMSCRIPTEN__
    // emscripten's C library has the C locale alone, whose printf writes the same
    // digits, exactly rounded; fmt's own code would be a sixth of the page's wasm.
    const int written = std::snprintf(scientific, sizeof scientific, "%.14e", x);
    const std::string_view text(scientific, std::size_t(written));
#else
    // fmt, since printf would follow the locale that Qt sets: "1,5e+00" under a
    // decimal comma.
    const auto written = fmt::format_to_n(scientific, sizeof scientific, FMT_COMPILE("{:.14e}"), x);
    const std::string_view text(scientific, written.size);
#endif
    const bool negative = text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = text.find('e');

    std::string digits;
    digits.push_back(text[first]);
    digits.append(text.substr(first + 2, e - first - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    int exponent = 0;
    const std::size_t exponentStart = text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);

    std::string result;
    if (negative)
        result.push_back('-');

    if (exponent < LowestPlainExponent || exponent > HighestPlainExponent) {
        // The classic exponent form: 1E+15, -1.5E-07, 1E+100.
        result.push_back(digits[0]);
        if (digits.size() > 1) {
            result.push_back('.');
            result.append(digits, 1);
        }
        result += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            result.push_back('0');
        result += std::to_string(magnitude);
        return result;
    }

    if (exponent < 0) {
        result += "0.";
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += digits;
        return result;
    }

    const std::size_t wholeCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeCount) {
        result += digits;
        result.append(wholeCount - digits.size(), '0');
    } else {
        result.append(digits, 0, wholeCount);
        result.push_back('.');
        result.append(digits, wholeCount);
    }
    return result;
}

std::int32_t Integer_Quotient(double a, double b)
{
    const double dividend = roundHalfEven(a);
    const double divisor = roundHalfEven(b);
    // No division by zero is reported: a divisor that rounds to 0 gives 0, as does NaN.
    if (std::isnan(dividend) || std::isnan(divisor) || divisor == 0.0)
        return 0;

    // Exact in whole numbers while both fit comfortably in 64 bits; beyond that the
    // quotient is far outside 32 bits anyway, unless both are huge, and the double
    // division is near enough. A quotient outside 32 bits is clamped to the nearest end;
    // infinity divided by infinity gives 0.
    constexpr double TwoTo62 = 4611686018427387904.0;
    if (std::fabs(dividend) < TwoTo62 && std::fabs(divisor) < TwoTo62) {
        const auto n = static_cast<std::int64_t>(dividend);
        const auto d = static_cast<std::int64_t>(divisor);
        return clampToInt32(static_cast<double>(n / d)); // truncates toward zero
    }
    return clampToInt32(std::trunc(dividend / divisor));
}

std::array<double, 4> Split_Bits(double v)
{
    std::array<double, 4> bits{};
    for (double &bit : bits) {
        const std::int32_t q = Integer_Quotient(v, 2.0);
        bit = v - 2.0 * static_cast<double>(q);
        v = static_cast<double>(q);
    }
    return bits;
}

} // namespace operands
