/*
 * Tests the conversions between operand text, numbers and bit captions, mostly through tables of
 * input and expected result. Texts go through Read_Both, which reads them as UTF-8 and UTF-16 and
 * demands identical bits; numbers go back to text through Number_Text, and Captions chains
 * Split_Bits with it. The last group joins the whole path: two texts are read, added, written,
 * read again and split. The locale and rounding-mode tests change state of the whole process, so
 * they must put it back before later tests run.
 */
#include "operands/number_routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <string_view>

using namespace std::string_view_literals;
using operands::Integer_Quotient;
using operands::Number_Text;
using operands::Read_Number;
using operands::Split_Bits;

namespace {

// The expected result for texts too large for a double: reading stops at this value, with the
// sign, and does not give infinity.
constexpr double Largest = std::numeric_limits<double>::max();

/// The pieces one after the other. (GCC 12 warns wrongly of overlapping
/// copies in some chains of "literal" + string.)
std::string Joined(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (std::string_view piece : pieces)
        out += piece;
    return out;
}

/// Valid UTF-8 to UTF-16, so that each test text is written once.
std::u16string To_Utf16(std::string_view utf8)
{
    std::u16string out;
    // The header has no increment because a character takes one to four bytes; the body advances
    // by the length it finds.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone decides the length, which holds only for valid UTF-8. A stray
        // continuation byte such as 0x80 would count as a two-byte lead and could take the loop
        // past the end, so broken texts must not come through here.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1Fu
                        : length == 3 ? lead & 0x0Fu
                                      : lead & 0x07u;
        // Each continuation byte adds six bits. For the bytes E0 B8 81 the lead leaves 0, then
        // 0x38 is taken in, then 0x38 << 6 | 0x01 gives 0xE01.
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += static_cast<std::size_t>(length);
        if (code >= 0x10000) {
            // Code points from 0x10000 need a surrogate pair. 0x1F600 less 0x10000 is 0xF600; its
            // upper ten bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

/// The bits of @p x (std::bit_cast is missing from emscripten's libc++).
std::uint64_t bitsOf(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

/// Reads a valid UTF-8 text in both encodings, which must agree bit for bit.
double Read_Both(std::string_view utf8)
{
    // The results are compared as bits because == would take 0.0 and -0.0 for equal and would call
    // two NaNs different. The check is not fatal, so the caller still gets the UTF-8 result after
    // a mismatch.
    const double from_utf8 = Read_Number(utf8);
    const double from_utf16 = Read_Number(To_Utf16(utf8));
    EXPECT_EQ(bitsOf(from_utf8), bitsOf(from_utf16))
        << "UTF-8 " << from_utf8 << " against UTF-16 " << from_utf16;
    return from_utf8;
}

// The four captions as text, lowest bit first: 5 gives "1", "0", "1", "0".
std::array<std::string, 4> Captions(double v)
{
    const std::array<double, 4> bits = Split_Bits(v);
    return {Number_Text(bits[0]), Number_Text(bits[1]), Number_Text(bits[2]), Number_Text(bits[3])};
}

std::string Printable(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F is negative, and u >> 4 on it would index before
        // the start of Hex. As unsigned, 0xB8 picks digits 11 and 8 and prints as \xB8.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            out.push_back(c);
        } else {
            constexpr char Hex[] = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(Hex[u >> 4]);
            out.push_back(Hex[u & 15]);
        }
    }
    return out + "\"";
}

// ---------------------------------------------------------------------------
// Read_Number

struct ReadRow {
    // A view built from a plain literal ends at the first zero byte. Rows with a zero byte inside
    // therefore need the sv suffix, which keeps the full length.
    std::string_view text;
    double value;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so control
// characters and Thai letters appear escaped in the output.
void PrintTo(const ReadRow &row, std::ostream *os)
{
    *os << Printable(row.text);
}

class ReadNumberTest : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumberTest, GivesTheValueInBothEncodings)
{
    const ReadRow &row = GetParam();
    const double value = Read_Both(row.text);
    // == ignores the sign of zero, which is why the row "-0" may expect 0. The sign is checked in
    // LongTextsAndExtremeExponents.
    EXPECT_EQ(value, row.value) << Printable(row.text);
}

// Every kind of text an operand box of two characters can hold.
INSTANTIATE_TEST_SUITE_P(
    BoxTexts, ReadNumberTest,
    testing::Values(
        // empty, or blanks only
        ReadRow{"", 0}, ReadRow{" ", 0}, ReadRow{"  ", 0}, ReadRow{"\t", 0}, ReadRow{"\n", 0},
        // one or two decimal digits, a single digit with a blank before or after it
        ReadRow{"0", 0}, ReadRow{"7", 7}, ReadRow{"07", 7}, ReadRow{"10", 10}, ReadRow{"42", 42},
        ReadRow{"99", 99}, ReadRow{" 7", 7}, ReadRow{"7 ", 7},
        // a sign and a digit
        ReadRow{"+5", 5}, ReadRow{"-9", -9}, ReadRow{"-1", -1}, ReadRow{"-0", 0}, ReadRow{"+0", 0},
        // a point and a digit
        ReadRow{".1", 0.1}, ReadRow{".5", 0.5}, ReadRow{".9", 0.9}, ReadRow{".0", 0},
        // a digit and a character that ends the number
        ReadRow{"7.", 7}, ReadRow{"1e", 1}, ReadRow{"1E", 1}, ReadRow{"3d", 3}, ReadRow{"4D", 4},
        ReadRow{"5a", 5}, ReadRow{"8-", 8}, ReadRow{"2+", 2}, ReadRow{"6&", 6}, ReadRow{"9,", 9},
        ReadRow{"9ก", 9},
        // the prefixes with no digits
        ReadRow{"&H", 0}, ReadRow{"&h", 0}, ReadRow{"&O", 0}, ReadRow{"&o", 0},
        // a sign, point or "&" alone or before a non-digit; a letter, Thai or another sign
        ReadRow{"+", 0}, ReadRow{"-", 0}, ReadRow{".", 0}, ReadRow{"&", 0}, ReadRow{"+a", 0},
        ReadRow{"-.", 0}, ReadRow{".x", 0}, ReadRow{"&z", 0}, ReadRow{"& ", 0}, ReadRow{"--", 0},
        ReadRow{"+-", 0}, ReadRow{"..", 0}, ReadRow{"a", 0}, ReadRow{"ab", 0}, ReadRow{"e5", 0},
        ReadRow{"E1", 0}, ReadRow{"D2", 0}, ReadRow{"ก", 0}, ReadRow{"กข", 0}, ReadRow{"*5", 0},
        ReadRow{"/2", 0}, ReadRow{"$1", 0}, ReadRow{"#3", 0}, ReadRow{"=4", 0}, ReadRow{",5", 0}));

// Dropping the blanks joins what they separate: "1e - 2" is read as 1e-2 and "& H F" as &HF. The
// literals with a zero byte are split in two because "\06" would be one octal escape and not a
// zero byte followed by a digit.
INSTANTIATE_TEST_SUITE_P(
    BlanksTabsAndLineFeedsAreSkippedAnywhere, ReadNumberTest,
    testing::Values(ReadRow{"1 2", 12}, ReadRow{"1\t2", 12}, ReadRow{"\n5", 5}, ReadRow{"1\n2", 12},
                    ReadRow{" - 5", -5}, ReadRow{"1 . 5", 1.5}, ReadRow{"1 e 2", 100},
                    ReadRow{"1e - 2", 0.01}, ReadRow{"& H F", 15}, ReadRow{"\t\n 42 \n", 42},
                    // other control characters are not skipped and end the reading
                    ReadRow{"\r5", 0}, ReadRow{"5\r1", 5}, ReadRow{"\v5", 0}, ReadRow{"\f5", 0},
                    ReadRow{"5\0"
                            "6"sv,
                            5},
                    ReadRow{"\0"
                            "5"sv,
                            0}));

// e and d, in either case, start an exponent. One without digits counts for nothing, so "1e+" is
// 1; a second point or letter ends it, so "1e2.5" is 100. Without a digit before the letter there
// is no number, and ".e1" is 0.
INSTANTIATE_TEST_SUITE_P(
    ExponentLetters, ReadNumberTest,
    testing::Values(ReadRow{"1e", 1}, ReadRow{"1e2", 100}, ReadRow{"2D1", 20}, ReadRow{"1e+", 1},
                    ReadRow{"1e-", 1}, ReadRow{"1.5e-1", 0.15}, ReadRow{"1E-2", 0.01},
                    ReadRow{"3d+2", 300}, ReadRow{"1e2.5", 100}, ReadRow{"1ee2", 1},
                    ReadRow{"1e+-2", 1}, ReadRow{"5.e1", 50}, ReadRow{".5e1", 5}, ReadRow{".e1", 0},
                    ReadRow{"-2.5E+3", -2500}, ReadRow{"7e-0", 7}, ReadRow{"12e-1", 1.2},
                    ReadRow{"0.001e3", 1}, ReadRow{"1e007", 1e7}, ReadRow{"123.456", 123.456},
                    ReadRow{"-0.25", -0.25}));

// "&" followed by a digit is read as 0: it is not taken for octal.
INSTANTIATE_TEST_SUITE_P(
    HexadecimalAndOctal, ReadNumberTest,
    testing::Values(ReadRow{"&1", 0}, ReadRow{"&9", 0}, ReadRow{"&17", 0}, ReadRow{"&HF", 15},
                    ReadRow{"&o17", 15}, ReadRow{"&hff", 255}, ReadRow{"&HfG", 15},
                    ReadRow{"&H10", 16}, ReadRow{"&O8", 0}, ReadRow{"&o78", 7}, ReadRow{"&H-1", 0},
                    ReadRow{"&&H1", 0}, ReadRow{"-&H5", 0}, ReadRow{"+&H5", 0},
                    ReadRow{"&H 1 F", 31}, ReadRow{"& o 7", 7}, ReadRow{"&H.5", 0},
                    ReadRow{"&HFe2", 4066}, ReadRow{"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0},
                    // more digits than 64 bits hold saturate
                    ReadRow{"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
                    ReadRow{"&H10000000000000000", 18446744073709551615.0},
                    ReadRow{"&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 18446744073709551615.0},
                    ReadRow{"&O1777777777777777777777", 18446744073709551615.0},
                    ReadRow{"&O2000000000000000000000", 18446744073709551615.0}));

// Characters outside ASCII end the reading, even those that look like digits, blanks
// or points, and even UTF-16 units whose low byte is an ASCII digit or blank.
INSTANTIATE_TEST_SUITE_P(NonAsciiEndsTheReading, ReadNumberTest,
                         testing::Values(ReadRow{"๕", 0}, ReadRow{"5๕", 5}, ReadRow{"ก5", 0},
                                         ReadRow{"\u0e35", 0}, ReadRow{"\u0e355", 0},
                                         ReadRow{"\u01205", 0}, ReadRow{"\u012e5", 0},
                                         ReadRow{"5\u0301", 5}, ReadRow{"\u03015", 0},
                                         ReadRow{"\U0001F6005", 0}, ReadRow{"5\U0001F600", 5},
                                         ReadRow{"\uff15", 0}, ReadRow{"\u0665", 0},
                                         ReadRow{"\u00a05", 0}, ReadRow{"1\u00a02", 1},
                                         ReadRow{"1\u20092", 1}, ReadRow{"1\u00b72", 1},
                                         ReadRow{"-\u2212"
                                                 "5",
                                                 0},
                                         ReadRow{"\u20135", 0}));

// Texts no box holds: the value must still be right, the memory and time small, and
// every value finite.
TEST(ReadNumber, LongTextsAndExtremeExponents)
{
    const std::string nines(100000, '9');
    const std::string zeros(100000, '0');
    const std::string thousand_zeros(1000, '0');
    // These zeros are paired with an exponent that cancels them, leaving 1 or 3. A reader that cut
    // the exponent off at some limit before counting the digits would give the largest double or
    // zero here.
    const std::string million_zeros(1000000, '0');
    const struct {
        std::string text;
        double value;
    } rows[] = {
        {nines, Largest},
        {"-" + nines, -Largest},
        {zeros + "5", 5},
        {"0." + zeros + "1", 0},
        {Joined({"1", std::string(5000, '0'), "e-5000"}), 1},
        {Joined({"0.", std::string(5000, '0'), "1e5001"}), 1},
        {"1" + million_zeros + "e-1000000", 1},
        {"0." + million_zeros + "3e1000001", 3},
        {"12345678901234567890123456789", 12345678901234567890123456789.0},
        // 2^53 + 1 lies halfway between two doubles: a tie goes to the even one, but
        // any non-zero digit far behind, beyond the digits kept, decides upwards.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993." + thousand_zeros, 9007199254740992.0},
        {"9007199254740993." + thousand_zeros + "1", 9007199254740994.0},
        {"9007199254740993" + thousand_zeros + "1e-1001", 9007199254740994.0},
        // too large gives the largest double, too small gives zero, with the sign
        {"1e400", Largest},
        {"-1e400", -Largest},
        {"1.7976931348623159e308", Largest},
        {"1.7976931348623157e308", Largest},
        {"1e99999999999999999999999999", Largest},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999999999", 0},
        {"0e99999999999999999999999999", 0},
        {"1e-310", 1e-310},
        {"4.9e-324", 4.9e-324},
        {"2e-324", 0},
    };
    for (const auto &row : rows) {
        // Only the first 40 characters and the length are shown, since some rows hold a million
        // characters.
        SCOPED_TRACE(Printable(row.text.substr(0, 40)) + " (" + std::to_string(row.text.size()) +
                     " characters)");
        const double value = Read_Both(row.text);
        EXPECT_EQ(value, row.value);
        // Needed besides the comparison above, because -0.0 == 0.0 holds: "-1e-400" must give a
        // zero that keeps its minus sign.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value));
    }
}

TEST(ReadNumber, BrokenUtf8AndLoneSurrogatesEndTheReading)
{
    // Bytes whose low seven bits are "5", " " and "." must not pass for them.
    const struct {
        // The bytes and the digit after them are separate literals because a hexadecimal escape
        // takes in every hexadecimal digit that follows: "\xFF5" would be a single, too large
        // character.
        std::string_view text;
        double value;
    } utf8_rows[] = {
        {"\xFF"
         "5",
         0},
        {"\x80"
         "5",
         0},
        {"\xB5", 0},
        {"\xA0"
         "5",
         0},
        {"1\xAE"
         "5",
         1},
        {"\xC0\xB5", 0},
        {"5\xC3", 5},
        {"\xC3", 0},
        {"\xE0\xB8", 0},
        {"7\xF0\x9F\x98", 7},
        {"\xED\xA0\x80"
         "5",
         0},
    };
    // Calls Read_Number directly: To_Utf16 needs valid UTF-8, and these texts are not.
    for (const auto &row : utf8_rows)
        EXPECT_EQ(Read_Number(row.text), row.value) << Printable(row.text);

    const struct {
        std::u16string_view text;
        double value;
    } utf16_rows[] = {
        {u"\xD800", 0},
        {u"\xD800"
         u"5",
         0},
        {u"5\xDC00", 5},
        {u"\xDC00"
         u"1",
         0},
        {u"7\xD800"
         u"3",
         7},
        {u"\xDFFF\xD800", 0},
    };
    // row is a reference into the array, so the pointer difference is the row's index. With a copy
    // it would be meaningless.
    for (const auto &row : utf16_rows)
        EXPECT_EQ(Read_Number(row.text), row.value) << "UTF-16 row " << &row - utf16_rows;
}

// What the boxes can hold: a whole number from -9 to 99 or a tenth from 0.1 to 0.9.
TEST(ReadNumber, EveryTextOfTwoAsciiCharactersGivesAnOperandInRange)
{
    std::string text(2, ' ');
    // Both loops end at '~', 0x7E, so the last increment gives 0x7F and still fits a signed char;
    // going up to 0x7F itself would never end there.
    for (char first = ' '; first <= '~'; ++first) {
        for (char second = ' '; second <= '~'; ++second) {
            text[0] = first;
            text[1] = second;
            const double v = Read_Both(text);
            bool tenth = false;
            // Exact comparison works because k / 10.0 is the double nearest to the tenth, the same
            // one a correctly rounded reading of "." and the digit gives.
            for (int k = 1; k <= 9; ++k)
                tenth = tenth || v == k / 10.0;
            const bool whole = v == std::trunc(v) && v >= -9 && v <= 99;
            EXPECT_TRUE(whole || tenth) << Printable(text) << " gives " << v;
        }
    }
}

TEST(ReadNumber, EveryNumberFromZeroTo99InTheFormsABoxShows)
{
    for (int n = 0; n <= 99; ++n) {
        const std::string digits = std::to_string(n);
        EXPECT_EQ(Read_Both(digits), n) << digits;
        // A box holds two characters, so only a single digit leaves room for a zero, blank, sign
        // or point beside it.
        if (n < 10) {
            EXPECT_EQ(Read_Both("0" + digits), n) << "0" << digits;
            EXPECT_EQ(Read_Both(" " + digits), n) << "blank before " << digits;
            EXPECT_EQ(Read_Both(digits + " "), n) << "blank after " << digits;
            EXPECT_EQ(Read_Both("-" + digits), -n) << "-" << digits;
            EXPECT_EQ(Read_Both("+" + digits), n) << "+" << digits;
            EXPECT_EQ(Read_Both("." + digits), n / 10.0) << "." << digits;
        }
    }
}

// ---------------------------------------------------------------------------
// Number_Text

struct TextRow {
    double value;
    std::string_view text;
};

void PrintTo(const TextRow &row, std::ostream *os)
{
    *os << row.text;
}

class NumberTextTest : public testing::TestWithParam<TextRow> {};

// Compares text with text, so even the NaN row works, although NaN is unequal to itself as a
// number.
TEST_P(NumberTextTest, WritesTheText)
{
    EXPECT_EQ(Number_Text(GetParam().value), GetParam().text);
}

// 0.1 + 0.2 is stored as 0.30000000000000004 and 1.8 - 2 as -0.19999999999999996; both errors lie
// beyond the fifteenth digit and must not show. Negative zero is written without its sign.
INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTextTest,
    testing::Values(TextRow{1, "1"}, TextRow{-1, "-1"}, TextRow{0.5, "0.5"}, TextRow{-0.5, "-0.5"},
                    TextRow{198, "198"}, TextRow{0.1 + 0.2, "0.3"}, TextRow{1.8 - 2, "-0.2"},
                    TextRow{0, "0"}, TextRow{-0.0, "0"}, TextRow{3.5, "3.5"}, TextRow{-18, "-18"},
                    TextRow{100, "100"}, TextRow{120, "120"}, TextRow{10.25, "10.25"},
                    TextRow{1.05, "1.05"}, TextRow{0.1, "0.1"}, TextRow{0.7, "0.7"}));

// Fifteen digits are counted from the first non-zero one. 1234567890.12345678 has ten before the
// point, so five remain and .12345678 becomes .12346. Zeros after the point in
// 0.0000123456789012345 do not count, and trailing zeros are dropped.
INSTANTIATE_TEST_SUITE_P(FifteenSignificantDigits, NumberTextTest,
                         testing::Values(TextRow{1.0 / 3, "0.333333333333333"},
                                         TextRow{2.0 / 3, "0.666666666666667"},
                                         TextRow{-2.0 / 3, "-0.666666666666667"},
                                         TextRow{123456789012345.0, "123456789012345"},
                                         TextRow{12345678901234.5, "12345678901234.5"},
                                         TextRow{1234567890.12345678, "1234567890.12346"},
                                         TextRow{999999999999999.0, "999999999999999"},
                                         TextRow{1e14, "100000000000000"},
                                         TextRow{0.00001, "0.00001"}, TextRow{0.000015, "0.000015"},
                                         TextRow{0.0000123456789012345, "0.0000123456789012345"},
                                         // rounding to 15 digits lifts it to 0.00001
                                         TextRow{9.99999999999999951e-6, "0.00001"}));

// Plain digits are used from 0.00001 to just below 1E+15, judged after rounding to fifteen digits:
// 999999999999999.9 rounds up to 1E+15 and so changes form. The exponent has a sign and at least
// two digits, as in 1E-06.
INSTANTIATE_TEST_SUITE_P(ExponentFormOutsideThePlainRange, NumberTextTest,
                         testing::Values(TextRow{1e15, "1E+15"}, TextRow{-1e15, "-1E+15"},
                                         TextRow{999999999999999.9, "1E+15"},
                                         TextRow{1234567890123456.0, "1.23456789012346E+15"},
                                         TextRow{1e100, "1E+100"}, TextRow{0.000001, "1E-06"},
                                         TextRow{1.5e-7, "1.5E-07"}, TextRow{-1.5e-7, "-1.5E-07"},
                                         TextRow{2.5e-300, "2.5E-300"},
                                         TextRow{5e-324, "4.94065645841247E-324"},
                                         TextRow{Largest, "1.79769313486232E+308"},
                                         TextRow{-Largest, "-1.79769313486232E+308"}));

INSTANTIATE_TEST_SUITE_P(
    NotANumberAndInfinities, NumberTextTest,
    testing::Values(TextRow{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                    TextRow{std::numeric_limits<double>::infinity(), "Infinity"},
                    TextRow{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// Every sum of two operands is a multiple of a tenth from -18 to 198; hundredths
// cover them with room. The text is built here from whole numbers.
TEST(NumberText, HundredthsAreWrittenPlainlyAndReadBackExactly)
{
    for (int k = -1800; k <= 19800; ++k) {
        const double x = k / 100.0;
        const int magnitude = k < 0 ? -k : k;
        // Adding 100 keeps a leading zero that to_string would lose. For k = 105 the sum is 105
        // and the text "05"; for k = 250 it is 150 and "50", cut to "5" below; for k = 300 nothing
        // remains and no point is written.
        std::string fraction = std::to_string(100 + magnitude % 100).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        // The sign comes from k and not from the whole part: k = -5 has the whole part 0, yet must
        // give "-0.05".
        std::string expected = Joined({k < 0 ? "-" : "", std::to_string(magnitude / 100)});
        if (!fraction.empty())
            expected += "." + fraction;

        const std::string text = Number_Text(x);
        // Fatal checks end the test at the first wrong k, where the 21601 values could otherwise
        // each print a failure.
        ASSERT_EQ(text, expected) << "k=" << k;
        ASSERT_EQ(Read_Both(text), x) << text;
    }
}

// ---------------------------------------------------------------------------
// Locale independence

/// A decimal comma and a group separator, as German and Thai-English setups use.
struct Comma_Punctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte with value 3, not the character '3': it asks for groups of three digits. A stream
    // using this locale would write 123456.75 as 123.456,75.
    std::string do_grouping() const override { return "\3"; }
};

// Run under a changed locale. Reading by that locale would make "1,5" one and a half; here the
// comma must end the number. The checks are not fatal, so control returns to the caller, which
// then restores the locale.
void Expect_Point_Locale_Free()
{
    EXPECT_EQ(Read_Both("1.5"), 1.5);
    EXPECT_EQ(Read_Both("1,5"), 1);
    EXPECT_EQ(Read_Both("2.5e-1"), 0.25);
    EXPECT_EQ(Number_Text(1.5), "1.5");
    EXPECT_EQ(Number_Text(-0.2), "-0.2");
    EXPECT_EQ(Number_Text(123456.75), "123456.75");
    EXPECT_EQ(Number_Text(1.5e-7), "1.5E-07");
}

TEST(LocaleIndependence, GlobalCppLocaleWithDecimalComma)
{
    // The new locale owns the facet and deletes it when no locale uses it any more, so no delete
    // is needed here. global returns the locale that was in force, kept for the restore below.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma_Punctuation));
    Expect_Point_Locale_Free();
    std::locale::global(previous);
}

TEST(LocaleIndependence, CLocaleWithDecimalComma)
{
    // A null name only asks for the current locale. The answer is copied because a later setlocale
    // call may overwrite the string it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char *found = nullptr;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
        found = std::setlocale(LC_ALL, name);
        // Success alone is not enough: the locale must really use a comma, or the checks would
        // prove nothing.
        if (found != nullptr && std::localeconv()->decimal_point[0] == ',')
            break;
        // Without this reset, a last name that was accepted but has no decimal comma would leave
        // found set and the test would run.
        found = nullptr;
    }
    if (found == nullptr) {
        // GTEST_SKIP returns from the test at once, so the restore has to come first. It is needed
        // even here, as the loop may have switched to a locale without a comma.
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    Expect_Point_Locale_Free();
    std::setlocale(LC_ALL, previous.c_str());
}

// ---------------------------------------------------------------------------
// Integer_Quotient

struct QuotientRow {
    double a, b;
    std::int32_t quotient;
};

// Quotients outside the 32-bit range are expected to stop at these limits and not to wrap.
constexpr std::int32_t Int32_Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32_Min = std::numeric_limits<std::int32_t>::min();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Both operands are rounded to whole numbers before the division, half to even, and the quotient
// is then cut toward zero. So 3.5 by 2 is 4 / 2 = 2, where 1.75 cut would give 1, and 7 by 2.5 is
// 7 / 2 = 3. A divisor that rounds to 0 gives 0. In the row 1e19 by 1e10 the dividend exceeds 64
// signed bits, and the result must still be exact.
constexpr QuotientRow QuotientRows[] = {
    // the examples
    {-5, 2, -2},
    {-1, 2, 0},
    {2.5, 2, 1},
    {3.5, 2, 2},
    {0.9, 2, 0},
    // halfway goes to even, both ways round zero
    {0.5, 1, 0},
    {1.5, 1, 2},
    {-0.5, 1, 0},
    {-1.5, 1, -2},
    {-2.5, 1, -2},
    {4.5, 1, 4},
    {0.49999999999999994, 1, 0}, // floor(x + 0.5) would give 1
    {2.5000000000000004, 1, 3},
    {4503599627370495.5, 4503599627370496.0, 1}, // 2^52 - 0.5 is even-rounded up
    // the divisor is rounded too; the remainder is dropped toward zero
    {7, 2.5, 3},
    {7, 1.5, 3},
    {7, -2, -3},
    {-7, -2, 3},
    {-7, 2, -3},
    {1, 0.4, 0},
    {5, 0, 0},
    {5, -0.5, 0},
    // no value leaves 32 bits or fails
    {4294967296.0, 2, Int32_Max},
    {-4294967296.0, 2, Int32_Min},
    {4294967294.0, 2, Int32_Max},
    {1e300, 1, Int32_Max},
    {-1e300, 1, Int32_Min},
    {1e300, 1e300, 1},
    {1e300, -1e299, -10},
    {1e19, 1e10, 1000000000},
    {9.2e18, 1e10, 920000000},
    {1, 1e300, 0},
    {Infinity, 2, Int32_Max},
    {-Infinity, 2, Int32_Min},
    {5, Infinity, 0},
    {Infinity, Infinity, 0},
    {NaN, 2, 0},
    {5, NaN, 0},
};

TEST(IntegerQuotient, RoundsHalfToEvenThenTruncates)
{
    for (const QuotientRow &row : QuotientRows)
        EXPECT_EQ(Integer_Quotient(row.a, row.b), row.quotient) << row.a << " \\ " << row.b;
}

TEST(IntegerQuotient, DoesNotDependOnTheRoundingMode)
{
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // If a mode cannot be set, the test ends here with the rounding mode unchanged, since the
        // previous pass has already gone back to nearest.
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const QuotientRow &row : QuotientRows) {
            EXPECT_EQ(Integer_Quotient(row.a, row.b), row.quotient)
                << row.a << " \\ " << row.b << " in rounding mode " << mode;
        }
        // Later tests compare exact doubles and need the usual mode. The checks in the loop above
        // are not fatal, so this line is reached after failures too.
        std::fesetround(FE_TONEAREST);
    }
}

// ---------------------------------------------------------------------------
// Split_Bits

struct OperandRow {
    std::string_view text;
    // Index 0 is the lowest bit, so the captions read in the reverse of the usual binary order:
    // 20, binary 10100, is listed as 0, 0, 1, 0, and its fifth bit is lost.
    std::array<std::string_view, 4> captions;
};

void PrintTo(const OperandRow &row, std::ostream *os)
{
    *os << Printable(row.text);
}

class OperandCaptionsTest : public testing::TestWithParam<OperandRow> {};

// Follows one box from its text to its four captions. Text that holds no number reads as 0 and
// gives four zeros.
TEST_P(OperandCaptionsTest, BitCaptionsOfTheBoxText)
{
    const OperandRow &row = GetParam();
    const std::array<std::string, 4> captions = Captions(Read_Both(row.text));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(captions[i], row.captions[i]) << "bit " << i;
}

INSTANTIATE_TEST_SUITE_P(
    OperandBoxes, OperandCaptionsTest,
    testing::Values(
        OperandRow{"", {"0", "0", "0", "0"}}, OperandRow{"5", {"1", "0", "1", "0"}},
        OperandRow{"15", {"1", "1", "1", "1"}}, OperandRow{"20", {"0", "0", "1", "0"}},
        OperandRow{"99", {"1", "1", "0", "0"}}, OperandRow{"-5", {"-1", "0", "-1", "0"}},
        OperandRow{"-8", {"0", "0", "0", "-1"}}, OperandRow{".5", {"0.5", "0", "0", "0"}},
        OperandRow{"ab", {"0", "0", "0", "0"}}, OperandRow{"-", {"0", "0", "0", "0"}},
        OperandRow{"-9", {"-1", "0", "0", "-1"}}, OperandRow{".9", {"0.9", "0", "0", "0"}},
        OperandRow{"16", {"0", "0", "0", "0"}}));

struct BitsRow {
    double value;
    std::array<std::string_view, 4> captions;
};

TEST(SplitBits, FractionsStayInBitZero)
{
    // In each row bit 0 is the value less twice its Integer_Quotient by 2. For 3.5 that quotient
    // is 4 / 2 = 2, so bit 0 is 3.5 - 4 = -0.5, and the 2 left over gives 0 in bit 1 and 1 in bit
    // 2. For 1.25 the quotient is 0 and the whole value stays in bit 0.
    const BitsRow rows[] = {
        {0.3, {"0.3", "0", "0", "0"}},   {2.5, {"0.5", "1", "0", "0"}},
        {3.5, {"-0.5", "0", "1", "0"}},  {1.8, {"-0.2", "1", "0", "0"}},
        {-0.5, {"-0.5", "0", "0", "0"}}, {-1.5, {"0.5", "-1", "0", "0"}},
        {1.25, {"1.25", "0", "0", "0"}}, {-3.5, {"0.5", "0", "-1", "0"}},
    };
    for (const BitsRow &row : rows) {
        const std::array<std::string, 4> captions = Captions(row.value);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(captions[i], row.captions[i]) << row.value << " bit " << i;
    }
}

// A whole v gives the four low bits of |v|, each 1 written with the sign of v.
TEST(SplitBits, WholeNumbersGiveTheLowBitsOfTheMagnitudeWithTheSign)
{
    for (int v = -300; v <= 300; ++v) {
        const std::array<double, 4> bits = Split_Bits(v);
        const int magnitude = v < 0 ? -v : v;
        for (int i = 0; i < 4; ++i) {
            // For v = -5 the magnitude is 101 in binary, giving -1, 0, -1, 0. Shifting the
            // magnitude avoids the two's complement bits of a negative v, which would differ.
            const int expected = ((magnitude >> i) & 1) * (v < 0 ? -1 : 1);
            EXPECT_EQ(bits[static_cast<std::size_t>(i)], expected) << v << " bit " << i;
        }
    }
}

TEST(SplitBits, HugeAndNonFiniteValuesGiveWholeHigherBits)
{
    for (const double v : {1e300, -1e300, Infinity, -Infinity, NaN, 4294967296.5, -1e10}) {
        const std::array<double, 4> bits = Split_Bits(v);
        // Starts at 1 because bit 0 may keep a fraction, as 2.5 leaves 0.5 there. A NaN in a
        // higher bit would fail all three comparisons.
        for (std::size_t i = 1; i < 4; ++i) {
            EXPECT_TRUE(bits[i] == 0 || bits[i] == 1 || bits[i] == -1)
                << v << " bit " << i << " is " << bits[i];
        }
    }
}

// ---------------------------------------------------------------------------
// The answer readout: the sum is written, read back, and split.

struct ReadoutRow {
    std::string_view first, second;
    // The sum as Number_Text writes it; the captions belong to this text read back, not to the raw
    // sum.
    std::string_view answer;
    std::array<std::string_view, 4> captions;
};

void PrintTo(const ReadoutRow &row, std::ostream *os)
{
    *os << Printable(row.first) << " + " << Printable(row.second);
}

class ReadoutTest : public testing::TestWithParam<ReadoutRow> {};

TEST_P(ReadoutTest, AnswerTextAndBitCaptions)
{
    const ReadoutRow &row = GetParam();
    // Writing rounds the sum to fifteen digits, so .1 + .2 becomes "0.3", and reading that text
    // back gives 0.3 without the tiny excess of the addition.
    const std::string answer = Number_Text(Read_Both(row.first) + Read_Both(row.second));
    EXPECT_EQ(answer, row.answer);
    const std::array<std::string, 4> captions = Captions(Read_Both(answer));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(captions[i], row.captions[i]) << "bit " << i;
}

INSTANTIATE_TEST_SUITE_P(Readouts, ReadoutTest,
                         testing::Values(ReadoutRow{"5", "3", "8", {"0", "0", "0", "1"}},
                                         ReadoutRow{"9", "9", "18", {"0", "1", "0", "0"}},
                                         ReadoutRow{"20", "30", "50", {"0", "1", "0", "0"}},
                                         ReadoutRow{"99", "99", "198", {"0", "1", "1", "0"}},
                                         ReadoutRow{"", "", "0", {"0", "0", "0", "0"}},
                                         ReadoutRow{"-5", "3", "-2", {"0", "-1", "0", "0"}},
                                         ReadoutRow{".5", "3", "3.5", {"-0.5", "0", "1", "0"}},
                                         ReadoutRow{".5", "2", "2.5", {"0.5", "1", "0", "0"}},
                                         ReadoutRow{".1", ".2", "0.3", {"0.3", "0", "0", "0"}},
                                         ReadoutRow{".9", ".9", "1.8", {"-0.2", "1", "0", "0"}},
                                         ReadoutRow{"-1", "0", "-1", {"-1", "0", "0", "0"}}));

} // namespace
