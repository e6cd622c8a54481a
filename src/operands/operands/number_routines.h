#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace operands {

/// Reads a text leniently as a number; never fails, always gives a finite value.
///
/// Blanks, tabs and line feeds are skipped wherever they stand ("1 2" gives 12).
/// "&H" and "&O" (either case) introduce hexadecimal and octal digits, read as an
/// unsigned whole number that saturates at 2^64 - 1. "&" followed by anything else
/// gives 0, a digit included ("&17" is not octal). Otherwise an optional sign, digits,
/// an optional "." and digits, and an optional exponent (E, e, D or d, optional sign,
/// digits) are read as far as the characters fit; reading stops at the first one that
/// does not, and at every character that is not ASCII. An exponent letter without
/// digits adds nothing. No digit read gives 0. The decimal point is always ".",
/// whatever the locale. A value too large for a double gives the largest finite
/// double with the text's sign, one too small gives zero.
double Read_Number(std::u16string_view text);
/// The same for UTF-8 text; bytes that are not ASCII stop the reading.
double Read_Number(std::string_view text);

/// Writes @p x with 15 significant digits, no trailing zeros and no trailing point,
/// a "0" before the point below 1, "-" for negatives, "." as the point, no plus sign
/// and no grouping, whatever the locale. 0 and -0 give "0". Values whose rounded
/// magnitude is 1E+15 or more, or below 0.00001, are written in the exponent form
/// "1E+15", "-1.5E-07" (at least two exponent digits). NaN gives "NaN", the
/// infinities "Infinity" and "-Infinity".
std::string Number_Text(double x);

/// Whole-number quotient of @p a and @p b: both rounded half to even (whatever the
/// rounding mode of the floating-point unit), then divided with the remainder dropped
/// (truncated toward zero). A divisor that rounds to 0, a NaN, and infinity divided
/// by infinity give 0; a quotient outside 32 bits is clamped to the nearest end.
std::int32_t Integer_Quotient(double a, double b);

/// The four bit values of @p v, bit 0 first: q = Integer_Quotient(v, 2),
/// bit = v - 2q, v = q. Bit 0 keeps any fraction; a whole negative v gives
/// its magnitude's bits written as -1; bits above bit 3 are lost.
std::array<double, 4> Split_Bits(double v);

} // namespace operands
