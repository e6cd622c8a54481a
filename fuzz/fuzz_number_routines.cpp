// Feeds arbitrary bytes to the number routines as UTF-8 and as UTF-16 and traps on any
// broken invariant; AddressSanitizer and UBSan catch the rest.

#include "operands/number_routines.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

void Require(bool holds)
{
    if (!holds)
        __builtin_trap();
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
