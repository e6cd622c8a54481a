#include "operands/number_routines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace operands {

namespace {

// ---------------------------------------------------------------------------
// Reading

/// Stands for the end of the text and for every character the reader does not know;
/// it fits no part of the grammar, so reading stops there.
constexpr int No_Character = -1;

/// Significant decimal digits kept for the conversion. A double is decided by at most
/// 767 significant digits, so 800 plus one sticky digit always rounds correctly.
constexpr std::size_t Kept_Digits = 800;

/// Any power of ten beyond this overflows or underflows whatever the kept digits are,
/// so the power written for the conversion is clamped here and the buffer stays short.
constexpr std::int64_t Exponent_Limit = 100000;

/// The exponent of the text saturates here. It must stay far above any shift that
/// dropped whole digits or leading fraction zeros can give (one per character of the
/// text), so that "1" with a million zeros and "e-1000000" still gives 1.
constexpr std::int64_t Exponent_Saturation = 100'000'000'000'000'000;

/// Walks a text character by character, skipping blanks, tabs and line feeds
/// wherever they stand, and showing every character that is not ASCII as No_Character.
template <typename Char> class Cursor {
public:
    explicit Cursor(std::basic_string_view<Char> text)
        : m_text(text)
    {
    }

    /// The current character as an ASCII code, or No_Character.
    int Peek()
    {
        while (m_pos < m_text.size() && Is_Skipped(Code(m_text[m_pos])))
            ++m_pos;
        if (m_pos >= m_text.size())
            return No_Character;
        const unsigned code = Code(m_text[m_pos]);
        return code < 0x80 ? static_cast<int>(code) : No_Character;
    }

    /// Moves past the current character; call only after Peek() gave a character.
    void Advance() { ++m_pos; }

private:
    static unsigned Code(Char c)
    {
        // UTF-8 bytes and UTF-16 units are both looked at as unsigned code units: the
        // lead and trail bytes of UTF-8 and every unit of UTF-16 outside ASCII are
        // 0x80 or more, so no non-ASCII character can pass for an ASCII one.
        if constexpr (sizeof(Char) == 1)
            return static_cast<unsigned char>(c);
        else
            return static_cast<unsigned>(c);
    }

    static bool Is_Skipped(unsigned code) { return code == ' ' || code == '\t' || code == '\n'; }

    std::basic_string_view<Char> m_text;
    std::size_t m_pos = 0;
};

bool Is_Decimal_Digit(int c)
{
    return c >= '0' && c <= '9';
}

int Hex_Digit_Value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int Octal_Digit_Value(int c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

/// Reads digits of base 16 or 8 after "&H" or "&O" as an unsigned whole number. The
/// value saturates at 2^64 - 1 (about 1.8E+19): further digits are read but add nothing.
template <typename Char, typename Digit_Value>
double Read_Prefixed_Digits(Cursor<Char> &cursor, unsigned base, Digit_Value digit_value)
{
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (int d = digit_value(cursor.Peek()); d >= 0; d = digit_value(cursor.Peek())) {
        cursor.Advance();
        if (value > (Most - static_cast<unsigned>(d)) / base)
            value = Most;
        else
            value = value * base + static_cast<unsigned>(d);
    }
    return static_cast<double>(value);
}

/// The significant digits of a decimal text and the power of ten that scales them.
class Decimal_Digits {
public:
    /// Takes one digit before the decimal point.
    void Add_Whole_Digit(int c)
    {
        m_any_digit = true;
        if (m_digits.empty() && c == '0')
            return; // a leading zero
        if (m_digits.size() < Kept_Digits) {
            m_digits.push_back(static_cast<char>(c));
        } else {
            ++m_scale; // dropped, but it still counts for the magnitude
            m_dropped_non_zero = m_dropped_non_zero || c != '0';
        }
    }

    /// Takes one digit after the decimal point.
    void Add_Fraction_Digit(int c)
    {
        m_any_digit = true;
        if (m_digits.empty() && c == '0') {
            --m_scale; // a leading zero of the fraction moves the first digit down
        } else if (m_digits.size() < Kept_Digits) {
            m_digits.push_back(static_cast<char>(c));
            --m_scale;
        } else {
            m_dropped_non_zero = m_dropped_non_zero || c != '0';
        }
    }

    bool Any_Digit() const { return m_any_digit; }

    /// The value, the digits scaled by ten to the power of m_scale plus @p exponent.
    double Value(bool negative, std::int64_t exponent) const
    {
        if (m_digits.empty())
            return negative ? -0.0 : 0.0;

        std::int64_t scale = m_scale + exponent;
        scale = std::clamp(scale, -Exponent_Limit, Exponent_Limit);

        // "-", the digits, a sticky "1" standing for dropped digits that were not all
        // zero (so that a tie between two doubles is not wrongly seen), "e", the scale.
        std::string buffer;
        buffer.reserve(m_digits.size() + 16);
        if (negative)
            buffer.push_back('-');
        buffer += m_digits;
        if (m_dropped_non_zero) {
            buffer.push_back('1');
            --scale;
        }
        buffer.push_back('e');
        char exponent_text[24];
        const auto written =
            std::to_chars(exponent_text, exponent_text + sizeof exponent_text, scale);
        buffer.append(exponent_text, written.ptr);

        double value = 0.0;
        const auto [end, error] =
            std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Too large gives the largest finite double, too small gives zero, each with
            // the text's sign: every text stays a finite number.
            const std::int64_t lead_power =
                scale + static_cast<std::int64_t>(buffer.find('e')) - (negative ? 2 : 1);
            const double magnitude = lead_power >= 0 ? std::numeric_limits<double>::max() : 0.0;
            return negative ? -magnitude : magnitude;
        }
        return value;
    }

private:
    std::string m_digits; // no leading zeros, at most Kept_Digits
    std::int64_t m_scale = 0;
    bool m_any_digit = false;
    bool m_dropped_non_zero = false;
};

bool Is_Exponent_Letter(int c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

template <typename Char> double Read_Number_Of(std::basic_string_view<Char> text)
{
    Cursor<Char> cursor(text);

    if (cursor.Peek() == '&') {
        cursor.Advance();
        const int kind = cursor.Peek();
        if (kind == 'H' || kind == 'h') {
            cursor.Advance();
            return Read_Prefixed_Digits(cursor, 16, Hex_Digit_Value);
        }
        if (kind == 'O' || kind == 'o') {
            cursor.Advance();
            return Read_Prefixed_Digits(cursor, 8, Octal_Digit_Value);
        }
        // "&" followed by anything else gives 0, a digit included: "&17" is not taken
        // as octal. A box of two characters can only hold "&" and one more character,
        // and 0 is what every other text that is no number gives.
        return 0.0;
    }

    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }

    Decimal_Digits digits;
    while (Is_Decimal_Digit(cursor.Peek())) {
        digits.Add_Whole_Digit(cursor.Peek());
        cursor.Advance();
    }
    if (cursor.Peek() == '.') {
        cursor.Advance();
        while (Is_Decimal_Digit(cursor.Peek())) {
            digits.Add_Fraction_Digit(cursor.Peek());
            cursor.Advance();
        }
    }
    if (!digits.Any_Digit())
        return 0.0;

    // The exponent counts only with at least one digit after the letter and its sign.
    std::int64_t exponent = 0;
    if (Is_Exponent_Letter(cursor.Peek())) {
        cursor.Advance();
        bool exponent_negative = false;
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            exponent_negative = cursor.Peek() == '-';
            cursor.Advance();
        }
        while (Is_Decimal_Digit(cursor.Peek())) {
            exponent = exponent < Exponent_Saturation / 10 ? exponent * 10 + (cursor.Peek() - '0')
                                                           : Exponent_Saturation;
            cursor.Advance();
        }
        if (exponent_negative)
            exponent = -exponent;
    }
    return digits.Value(negative, exponent);
}

// ---------------------------------------------------------------------------
// Whole numbers

/// Largest magnitude below which a double can have a fraction.
constexpr double Two_To_52 = 4503599627370496.0;

/// Rounds to the nearest whole number, a value halfway going to the even neighbour.
/// Uses only floor, exact additions and comparisons, so the rounding mode of the
/// floating-point unit does not matter.
double Round_Half_Even(double x)
{
    if (!(std::fabs(x) < Two_To_52))
        return x; // already whole, or infinite, or NaN
    const double below = std::floor(x);
    const double half = below + 0.5; // exact below 2^52
    if (x < half)
        return below;
    if (x > half)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::int32_t Clamp_To_Int32(double q)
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
constexpr int Lowest_Plain_Exponent = -5;
constexpr int Highest_Plain_Exponent = 14;

} // namespace

double Read_Number(std::u16string_view text)
{
    return Read_Number_Of(text);
}

double Read_Number(std::string_view text)
{
    return Read_Number_Of(text);
}

std::string Number_Text(double x)
{
    if (x == 0.0)
        return "0"; // -0 too
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";

    // d.dddddddddddddde+XX: the 15 significant digits, rounded, and the exponent.
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, x,
                                       std::chars_format::scientific, 14);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const bool negative = text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = text.find('e');

    std::string digits;
    digits.push_back(text[first]);
    digits.append(text.substr(first + 2, e - first - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    int exponent = 0;
    const std::size_t exponent_start = text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + exponent_start, text.data() + text.size(), exponent);

    std::string result;
    if (negative)
        result.push_back('-');

    if (exponent < Lowest_Plain_Exponent || exponent > Highest_Plain_Exponent) {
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

    const std::size_t whole_count = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole_count) {
        result += digits;
        result.append(whole_count - digits.size(), '0');
    } else {
        result.append(digits, 0, whole_count);
        result.push_back('.');
        result.append(digits, whole_count);
    }
    return result;
}

std::int32_t Integer_Quotient(double a, double b)
{
    const double dividend = Round_Half_Even(a);
    const double divisor = Round_Half_Even(b);
    // No division by zero is reported: a divisor that rounds to 0 gives 0, as does NaN.
    if (std::isnan(dividend) || std::isnan(divisor) || divisor == 0.0)
        return 0;

    // Exact in whole numbers while both fit comfortably in 64 bits; beyond that the
    // quotient is far outside 32 bits anyway, unless both are huge, and the double
    // division is near enough. A quotient outside 32 bits is clamped to the nearest end;
    // infinity divided by infinity gives 0.
    constexpr double Two_To_62 = 4611686018427387904.0;
    if (std::fabs(dividend) < Two_To_62 && std::fabs(divisor) < Two_To_62) {
        const auto n = static_cast<std::int64_t>(dividend);
        const auto d = static_cast<std::int64_t>(divisor);
        return Clamp_To_Int32(static_cast<double>(n / d)); // truncates toward zero
    }
    return Clamp_To_Int32(std::trunc(dividend / divisor));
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
