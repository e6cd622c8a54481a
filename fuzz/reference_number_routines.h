#pragma once

// A slow, plain second writing of the number routines, made from their rules alone and
// sharing no code with src/operands: the fuzzer holds the fast routines to it value by
// value. Each step is the rule as it reads, with the C library doing the decimal
// conversions (strtod and printf round correctly).

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace reference {

/// The text as the reading sees it: its units up to the first one outside ASCII,
/// with blanks, tabs and line feeds left out wherever they stand.
inline std::string Readable(std::u32string_view units)
{
    std::string kept;
    for (const char32_t unit : units) {
        if (unit >= 0x80)
            break;
        if (unit == ' ' || unit == '\t' || unit == '\n')
            continue;
        kept.push_back(static_cast<char>(unit));
    }
    return kept;
}

inline bool Is_Digit(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0' < base;
    if (base == 16)
        return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return false;
}

inline int Digit_Value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

/// "&H" or "&O" and their digits: an unsigned whole number that stops growing at
/// 2^64 - 1. "&" with anything else is 0.
inline double Read_Prefixed(const std::string &text)
{
    if (text.size() < 2)
        return 0;
    int base = 0;
    if (text[1] == 'H' || text[1] == 'h')
        base = 16;
    else if (text[1] == 'O' || text[1] == 'o')
        base = 8;
    else
        return 0;
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (std::size_t i = 2; i < text.size() && Is_Digit(text[i], base); ++i) {
        const auto digit = static_cast<std::uint64_t>(Digit_Value(text[i]));
        value = value > (top - digit) / static_cast<std::uint64_t>(base)
                    ? top
                    : value * static_cast<std::uint64_t>(base) + digit;
    }
    return static_cast<double>(value);
}

/// Read_Number: a sign, digits, a point and digits, an exponent letter (E, e, D, d),
/// its sign and digits, as far as they fit. No digit before the exponent gives 0;
/// an exponent letter without digits adds nothing. Too large gives the largest
/// double with the sign.
inline double Read_Number(std::u32string_view units)
{
    const std::string text = Readable(units);
    if (!text.empty() && text[0] == '&')
        return Read_Prefixed(text);

    std::size_t at = 0;
    std::string number; // what strtod is given, in its own spelling
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number.push_back(text[at++]);
    bool digits = false;
    while (at < text.size() && Is_Digit(text[at], 10)) {
        number.push_back(text[at++]);
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        number.push_back(text[at++]);
        while (at < text.size() && Is_Digit(text[at], 10)) {
            number.push_back(text[at++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (at < text.size() &&
        (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
        std::size_t exponent = at + 1;
        std::string part = "E";
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            part.push_back(text[exponent++]);
        bool exponent_digits = false;
        while (exponent < text.size() && Is_Digit(text[exponent], 10)) {
            part.push_back(text[exponent++]);
            exponent_digits = true;
        }
        if (exponent_digits)
            number += part;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        return std::copysign(DBL_MAX, value);
    return value;
}

inline std::u32string Units(std::string_view bytes)
{
    std::u32string units;
    for (const char c : bytes)
        units.push_back(static_cast<unsigned char>(c));
    return units;
}

inline std::u32string Units(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

/// Number_Text: 15 significant digits, no trailing zeros or point, "0" before the
/// point below 1, the exponent form from 1E+15 on and below 0.00001.
inline std::string Number_Text(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";
    if (x == 0)
        return "0";

    // d.dddddddddddddde+XX: the 15 digits rounded, and the power of ten of the first.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14e", std::fabs(x));
    const std::string_view all(printed);
    std::string digits;
    digits.push_back(all[0]);
    digits.append(all.substr(2, 14));
    const int power = std::atoi(printed + all.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    if (power >= 15 || power < -5) {
        text += digits[0];
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        text += power < 0 ? "E-" : "E+";
        const std::string exponent = std::to_string(std::abs(power));
        text += (exponent.size() < 2 ? "0" : "") + exponent;
    } else if (power >= 0) {
        const auto whole = static_cast<std::size_t>(power) + 1;
        if (digits.size() <= whole)
            text += digits + std::string(whole - digits.size(), '0');
        else
            text += digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        text += "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    }
    return text;
}

/// To the nearest whole number, a value exactly halfway going to the even one.
inline double Round_Half_Even(double x)
{
    const double whole = std::trunc(x);
    const double fraction = x - whole; // exact
    if (std::fabs(fraction) != 0.5)
        return std::round(x);
    return std::fmod(whole, 2.0) == 0 ? whole : whole + (x < 0 ? -1 : 1);
}

/// Integer_Quotient: both rounded half to even, divided, the remainder dropped;
/// 0 for a divisor that rounds to 0, a NaN or infinity over infinity; clamped to
/// 32 bits. The quotient of two doubles is exact as long as the dividend is below
/// 2^53; above it, the fuzzer allows one either way.
inline std::int32_t Integer_Quotient(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return 0;
    const double dividend = Round_Half_Even(a), divisor = Round_Half_Even(b);
    if (divisor == 0 || (std::isinf(dividend) && std::isinf(divisor)))
        return 0;
    const double quotient = std::trunc(dividend / divisor);
    if (quotient >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (quotient <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(quotient);
}

/// Split_Bits: four times q = Integer_Quotient(v, 2), bit = v - 2q, v = q.
struct Bits {
    double bit[4];
};
inline Bits Split_Bits(double v)
{
    Bits bits{};
    for (double &bit : bits.bit) {
        const double q = Integer_Quotient(v, 2);
        bit = v - 2 * q;
        v = q;
    }
    return bits;
}

} // namespace reference
