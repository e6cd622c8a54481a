// The Thai texts every front-end shows or speaks, and the conversions
// between the form's UTF-16 and the UTF-8 of the tables.

#include "form/accessible_names.h"
#include "form/credits.h"
#include "form/text.h"
#include "layout/tables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool hasThai(std::string_view utf8)
{
    for (char16_t c : form::utf16(utf8))
        if (c >= 0x0E00 && c <= 0x0E7F)
            return true;
    return false;
}

TEST(AccessibleNames, EveryControlHasAThaiName)
{
    std::set<std::string> labelNames;
    for (int i = 0; i < int(layout::Labels.size()); ++i) {
        const std::string name = form::labelAccessibleName(i);
        EXPECT_TRUE(hasThai(name)) << "label " << i << ": " << name;
        labelNames.insert(name);
    }
    // Each label says which one it is: no two share a name.
    EXPECT_EQ(labelNames.size(), layout::Labels.size());
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        EXPECT_TRUE(hasThai(form::shapeAccessibleName(i))) << "shape " << i;
    for (int net = 1; net <= layout::NetCount; ++net)
        EXPECT_TRUE(hasThai(form::wireAccessibleName(net))) << "net " << net;
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        EXPECT_TRUE(hasThai(form::pictureAccessibleName(i))) << "picture " << i;
    for (int i = 0; i < int(layout::Widgets.size()); ++i)
        EXPECT_TRUE(hasThai(form::widgetAccessibleName(i))) << "widget " << i;
}

TEST(AccessibleNames, NamesSayWhichBitWhichStageWhichStep)
{
    struct Row {
        std::string name, expected;
    };
    const Row rows[] = {
        {form::labelAccessibleName(layout::label("PrimaryGate3", 2)), "ขั้นบิตที่ 3: บิต 2 ของจำนวนแรก"},
        {form::labelAccessibleName(layout::label("SecDec", 0)), "ขั้นบิตที่ 1: จำนวนที่สอง แบบเลขฐานสิบ"},
        {form::labelAccessibleName(layout::label("Result", 3)), "ผลลัพธ์ของวงจร บิต 3"},
        {form::labelAccessibleName(layout::label("Label30", 3)), "เงาของแผงขั้นบิตที่ 4"},
        {form::labelAccessibleName(layout::label("Label4")), "เกี่ยวกับผู้จัดทำ :"},
        // The ring of step 9 is Circle_Loop; from step 10 on the circle
        // number is the step less one.
        {form::shapeAccessibleName(layout::shape("CC008")), "วงเน้นเกตลำดับที่ 8"},
        {form::shapeAccessibleName(layout::shape("Circle_Loop")), "วงเน้นเกตลำดับที่ 9"},
        {form::shapeAccessibleName(layout::shape("CC009")), "วงเน้นเกตลำดับที่ 10"},
        {form::shapeAccessibleName(layout::shape("CC048")), "วงเน้นเกตลำดับที่ 49"},
        {form::pictureAccessibleName(layout::picture("oR")), "เกตออร์ (OR) ในขั้นบิตที่ 3"},
        {form::pictureAccessibleName(layout::picture("Picture24", 1)), "เกตออร์ (OR) ในขั้นบิตที่ 4"},
        {form::pictureAccessibleName(layout::picture("Input_ForNot1")),
         "อินพุตของเกตน็อต ค่า 1 (ลูกศรแดง)"},
        {form::widgetAccessibleName(layout::widget("Text2")), "จำนวนที่สอง (ไม่เกินสองตัวอักษร)"},
        {form::widgetAccessibleName(layout::widget("Command3")), "ลำดับต่อไป"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.name, row.expected);
}

TEST(Credits, TextsOfTheKindAndSizeOfTheBox)
{
    EXPECT_TRUE(hasThai(form::TeamNameThai));
    EXPECT_FALSE(hasThai(form::TeamNameLatin));
    for (std::string_view text :
         {form::ContactHelp, form::ContactManual, form::PageContactHelp, form::PageContactManual,
          form::AboutText1, form::AboutText2, form::CreditsCaption, form::CreditsCloseCaption})
        EXPECT_TRUE(hasThai(text)) << text;
    // A long teaching text with a title line, a shorter message.
    const std::u16string text1 = form::utf16(form::AboutText1);
    const std::u16string text2 = form::utf16(form::AboutText2);
    EXPECT_GT(text1.size(), 2000u);
    EXPECT_GT(text2.size(), 1000u);
    EXPECT_LT(text2.size(), text1.size());
    EXPECT_NE(text1.find(u'\n'), std::u16string::npos);
    // No replacement characters: every literal is well-formed UTF-8.
    EXPECT_EQ(text1.find(u'\xFFFD'), std::u16string::npos);
    EXPECT_EQ(text2.find(u'\xFFFD'), std::u16string::npos);
}

TEST(Text, Utf8AndUtf16)
{
    struct Row {
        std::string_view utf8;
        std::u16string_view utf16;
    };
    const Row rows[] = {
        {"", u""},
        {"5", u"5"},
        {"ปู", u"ปู"},
        {"ก่ 1", u"ก่ 1"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xE2\x80\x9C\xE2\x80\x9D", u"“”"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(form::utf16(row.utf8), row.utf16);
        EXPECT_EQ(form::utf8(row.utf16), row.utf8);
    }
    // Bytes that are not UTF-8, each bad byte one replacement character.
    struct Bad {
        std::string_view utf8;
        std::u16string_view utf16;
    };
    const Bad bad[] = {
        {"\xFF", u"\xFFFD"},
        {"a\xC0\xAF", u"a\xFFFD\xFFFD"},                   // an overlong "/"
        {"\xE0\xB8", u"\xFFFD\xFFFD"},                     // a cut Thai letter
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"}, // above U+10FFFF
    };
    for (const Bad &row : bad)
        EXPECT_EQ(form::utf16(row.utf8), row.utf16);
    // A lone surrogate, as a box may hold one, is written as U+FFFD.
    EXPECT_EQ(form::utf8(u"5\xD83D"), "5\xEF\xBF\xBD");
    EXPECT_EQ(form::utf8(u"\xDE00"
                         u"7"),
              "\xEF\xBF\xBD"
              "7");
}

} // namespace
