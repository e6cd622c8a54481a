// Feeds arbitrary bytes to the number routines as UTF-8 and as UTF-16 and traps on any
// broken invariant or any value that differs from the plain second writing of the
// routines in reference_number_routines.h; AddressSanitizer and UBSan catch the rest.

#include "operands/number_routines.h"
#include "reference_number_routines.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void Require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

/// Stops on a value of the routines that is not the reference's, saying which.
void Require_Same(bool same, const char *what, const std::string &got, const std::string &want)
{
    if (!same) {
        std::fprintf(stderr, "%s: got %s, the reference gives %s\n", what, got.c_str(),
                     want.c_str());
        __builtin_trap();
    }
}

std::string Shown(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

/// A value read agrees with the reference; in the subnormal range, where the rule
/// "too small gives zero" may or may not take in the last bits, zero also agrees.
void Check_Read(double got, double want, const char *what)
{
    const bool subnormal = want != 0 && std::fabs(want) < DBL_MIN;
    Require_Same(got == want || (subnormal && got == 0), what, Shown(got), Shown(want));
}

void Check_Quotient(double a, double b)
{
    const std::int32_t got = operands::Integer_Quotient(a, b);
    const std::int32_t want = reference::Integer_Quotient(a, b);
    // Beyond 2^53 the reference's division may land one off the exact quotient.
    const bool exact = !(std::fabs(a) >= 9007199254740992.0);
    const std::int64_t off = static_cast<std::int64_t>(got) - want;
    if (exact ? off != 0 : (off < -1 || off > 1)) {
        std::fprintf(stderr, "Integer_Quotient(%s, %s): got %d, the reference gives %d\n",
                     Shown(a).c_str(), Shown(b).c_str(), static_cast<int>(got),
                     static_cast<int>(want));
        __builtin_trap();
    }
}

/// Every routine that takes a double, against the reference.
void Compare_With_Reference(double v)
{
    Require_Same(operands::Number_Text(v) == reference::Number_Text(v), "Number_Text",
                 operands::Number_Text(v), reference::Number_Text(v));
    // The divisors and dividends that show the rounding and the truncation.
    for (const double other : {1.0, -1.0, 2.0, -2.0, 3.0, 0.5, 1.5})
        Check_Quotient(v, other);
    for (const double other : {7.0, -7.0, 2.5, -2.5, 1000.0})
        Check_Quotient(other, v);
    if (std::fabs(v) < 9007199254740992.0) {
        const std::array<double, 4> bits = operands::Split_Bits(v);
        const reference::Bits want = reference::Split_Bits(v);
        for (std::size_t i = 0; i < 4; ++i)
            Require_Same(bits[i] == want.bit[i], "Split_Bits", Shown(bits[i]), Shown(want.bit[i]));
    }
}

bool Same_Bits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Is_Whole_Bit(double bit)
{
    return bit == 0.0 || bit == 1.0 || bit == -1.0;
}

/// Checks what every text of a finite number must be like.
void Check_Text(const std::string &text)
{
    Require(!text.empty());
    for (const char c : text)
        Require((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'E' || c == '+');
    Require(text.front() != '.' && text.back() != '.' && text != "-0");
}

void Check_Value(double v)
{
    Require(std::isfinite(v));

    const std::string text = operands::Number_Text(v);
    Check_Text(text);
    // 15 significant digits survive reading and writing again; the value read back is
    // within the rounding to 15 digits.
    const double back = operands::Read_Number(text);
    Require(operands::Number_Text(back) == text);
    Require(std::fabs(back - v) <=
            1e-14 * std::fabs(v) + std::numeric_limits<double>::denorm_min());

    const std::array<double, 4> bits = operands::Split_Bits(v);
    for (const double bit : bits) {
        const std::string bit_text = operands::Number_Text(bit);
        Require(!bit_text.empty() && bit_text.find(',') == std::string::npos);
    }

    if (std::fabs(v) <= 1e9) {
        // Bit 0 keeps the fraction, within half a step of a whole bit; the others are whole.
        Require(std::fabs(bits[0]) <= 1.5);
        for (std::size_t i = 1; i < 4; ++i)
            Require(Is_Whole_Bit(bits[i]));
        if (std::trunc(v) == v) {
            const auto magnitude = static_cast<std::int64_t>(std::fabs(v));
            for (std::size_t i = 0; i < 4; ++i) {
                const double expected = static_cast<double>((magnitude >> i) & 1);
                Require(bits[i] == (v < 0 ? -expected : expected));
                Require(operands::Read_Number(operands::Number_Text(bits[i])) == bits[i]);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view utf8(reinterpret_cast<const char *>(data), size);

    // Each byte as one UTF-16 unit: bytes of 0x80 and more become units outside ASCII,
    // which end the reading as those bytes do in UTF-8, so both must agree exactly;
    // for pure ASCII this is the same text in both encodings.
    std::u16string widened;
    widened.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        widened.push_back(static_cast<char16_t>(data[i]));

    // Pairs of bytes as little-endian UTF-16 units, lone surrogates included, and the
    // same text in bytes with every unit outside ASCII replaced by the byte 0x80: both
    // must read alike, whatever the low byte of a unit looks like.
    std::u16string units;
    std::string units_as_bytes;
    units.reserve(size / 2);
    units_as_bytes.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        units.push_back(unit);
        units_as_bytes.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x80');
    }

    const double from_utf8 = operands::Read_Number(utf8);
    const double from_widened = operands::Read_Number(widened);
    const double from_units = operands::Read_Number(units);
    Require(Same_Bits(from_utf8, from_widened));
    Require(Same_Bits(from_units, operands::Read_Number(units_as_bytes)));
    Check_Read(from_utf8, reference::Read_Number(reference::Units(utf8)), "Read_Number (UTF-8)");
    Check_Read(from_units, reference::Read_Number(reference::Units(units)), "Read_Number (UTF-16)");
    Compare_With_Reference(from_utf8);
    Compare_With_Reference(from_units);
    Check_Quotient(from_utf8, from_units);

    // The first bytes as doubles too: the routines that take one must agree with the
    // reference over every value, not only those a text can give.
    if (size >= 2 * sizeof(double)) {
        double a = 0, b = 0;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + sizeof a, sizeof b);
        Compare_With_Reference(a);
        Compare_With_Reference(b);
        Check_Quotient(a, b);
    }

    Check_Value(from_utf8);
    Check_Value(from_units);

    // A divisor that rounds to 0 gives 0; otherwise the quotient is no larger than the
    // rounded dividend.
    const std::int32_t quotient = operands::Integer_Quotient(from_utf8, from_units);
    if (std::fabs(from_units) < 0.5)
        Require(quotient == 0);
    else if (std::fabs(from_utf8) < 1e9)
        Require(std::fabs(static_cast<double>(quotient)) <= std::fabs(from_utf8) + 0.5);
    return 0;
}
