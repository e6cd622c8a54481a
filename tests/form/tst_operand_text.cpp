// The operand boxes' limit of two whole characters.

#include "form/operand_text.h"
#include "form/text.h"

#include <gtest/gtest.h>

namespace {

using form::BoxText;
using form::utf16;

TEST(OperandText, CountsCodePoints)
{
    struct Row {
        std::u16string text;
        std::size_t characters;
    };
    const Row rows[] = {
        {u"", 0},
        {u"59", 2},
        {utf16("😀"), 1},
        {utf16("😀😀"), 2},
        {utf16("ปู่"), 3},                   // a consonant, a lower vowel and a tone mark
        {u"e\u0301", 2},                   // e and a combining acute accent
        {utf16("👍🏽"), 2},            // a thumb and its skin tone
        {std::u16string(1, u'\xD83D'), 1}, // a lone high surrogate
        {u"\xDE00\xD83D", 2},              // a low surrogate before a high one: no pair
    };
    for (const Row &row : rows)
        EXPECT_EQ(form::characterCount(row.text), row.characters) << form::utf8(row.text);
}

TEST(OperandText, KeepsWholeCharactersOfWhatIsInserted)
{
    struct Row {
        const char *what;
        std::u16string before, after;
        std::size_t cursor;
        BoxText expected;
    };
    const std::u16string smile = utf16("😀"), grin = utf16("😁");
    const Row rows[] = {
        {"a digit typed into an empty box", u"", u"5", 1, {u"5", 1}},
        {"two emoji pasted after a digit", u"5", u"5" + smile + smile, 5, {u"5" + smile, 3}},
        {"one emoji after a digit fits", u"5", u"5" + smile, 3, {u"5" + smile, 3}},
        {"three emoji pasted into an empty box", u"", smile + smile + smile, 6, {smile + smile, 4}},
        {"an emoji typed into a full box", u"59", u"59" + smile, 4, {u"59", 2}},
        {"an emoji pasted between two digits", u"59", u"5" + smile + u"9", 3, {u"59", 1}},
        {"a selected digit replaced by two emoji",
         u"59",
         smile + smile + u"9",
         4,
         {smile + u"9", 2}},
        {"a Thai syllable of three code points", u"", utf16("ปู่"), 3, {utf16("ปู"), 2}},
        {"a tone mark typed after a consonant and its vowel",
         utf16("ปู"),
         utf16("ปู่"),
         3,
         {utf16("ปู"), 2}},
        {"a letter with a combining accent, then one more", u"", u"e\u0301x", 3, {u"e\u0301", 2}},
        // The old and the new emoji share their high surrogate: the cut must
        // not fall between it and the new low one.
        {"an emoji replaced by an emoji of the same high surrogate",
         smile,
         grin + u"ab",
         4,
         {grin + u"a", 3}},
        {"a paste of 10,000 characters", u"", std::u16string(10000, u'x'), 10000, {u"xx", 2}},
        {"a text set with the cursor at its start", u"", u"abc", 0, {u"ab", 0}},
        {"a cursor past the end", u"", smile + smile + smile, 99, {smile + smile, 4}},
    };
    for (const Row &row : rows) {
        const BoxText fitted = form::fitToLength(row.before, row.after, row.cursor, 2);
        EXPECT_EQ(form::utf8(fitted.text), form::utf8(row.expected.text)) << row.what;
        EXPECT_EQ(fitted.cursor, row.expected.cursor) << row.what;
        EXPECT_LE(form::characterCount(fitted.text), 2u) << row.what;
    }
}

} // namespace
