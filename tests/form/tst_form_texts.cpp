// The Thai texts every front-end shows or speaks, and the conversions
// between the form's UTF-16 and the UTF-8 of the tables.

#include "form/accessible_names.h"
#include "form/credits.h"
#include "form/text.h"
#include "layout/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

bool hasThai(std::string_view utf8)
{
    for (char16_t c : form::utf16(utf8))
        if (c >= 0x0E00 && c <= 0x0E7F)
            return true;
    return false;
}

// Every name a reader speaks, of every control and wire.
std::vector<std::string> everyName()
{
    std::vector<std::string> names;
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        names.push_back(form::labelAccessibleName(i));
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        names.push_back(form::shapeAccessibleName(i));
    for (int net = 1; net <= layout::NetCount; ++net)
        names.push_back(form::wireAccessibleName(net));
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        names.push_back(form::pictureAccessibleName(i));
    for (int i = 0; i < int(layout::Widgets.size()); ++i)
        names.push_back(form::widgetAccessibleName(i));
    return names;
}

TEST(AccessibleNames, EveryControlHasAThaiName)
{
    for (const std::string &name : everyName())
        EXPECT_TRUE(hasThai(name)) << name;
    // Each label, wire and gate icon says which one it is: no two share a
    // name.
    const auto distinct = [](int count, auto nameOf) {
        std::set<std::string> names;
        for (int i = 0; i < count; ++i)
            names.insert(nameOf(i));
        return names.size();
    };
    EXPECT_EQ(distinct(int(layout::Labels.size()), form::labelAccessibleName),
              layout::Labels.size());
    EXPECT_EQ(distinct(layout::NetCount, [](int i) { return form::wireAccessibleName(i + 1); }),
              std::size_t(layout::NetCount));
    EXPECT_EQ(distinct(layout::GateIconCount, form::pictureAccessibleName),
              std::size_t(layout::GateIconCount));
}

// One vocabulary: the words the written manuals use, never their synonyms,
// the Latin gate names a synthesiser spells out, nor the net numbers that
// the window never shows.
TEST(AccessibleNames, OneVocabulary)
{
    std::vector<std::string> texts = everyName();
    for (const model::Gate_Step &row : model::Netlist)
        texts.push_back(form::stepSentence(row, 1, 0, 1));
    for (std::string_view text : {form::StepZeroSentence, form::TypeBothNumbersSentence,
                                  form::NoNextStepSentence, form::NoPreviousStepSentence})
        texts.emplace_back(text);
    texts.push_back(form::calculateSentence("8"));
    for (auto state : {form::WireState::NoValueYet, form::WireState::One,
                       form::WireState::ZeroGateOutput, form::WireState::ZeroOperand})
        texts.push_back(form::wireValueText(state));
    const char *banned[] = {"อินพุต",     "เอาต์พุต", "จำนวนแรก", "จำนวนที่สอง", "วงเน้น",
                            "เอ็กซ์คลูซีฟ", "ขั้นบิต",   "เส้นที่",     "สัญญาณ",     "AND",
                            "OR",       "NOT",    "และ",      "ได้ผล",      "ผลลัพธ์ของวงจร"};
    for (const std::string &text : texts)
        for (const char *word : banned)
            EXPECT_EQ(text.find(word), std::string::npos) << text << " has " << word;
}

// Brackets and colons are spoken at a screen reader's usual punctuation
// level (Orca's "most" speaks "left paren", "colon"): no name, sentence or
// value that only a reader hears has them, whatever the captions hold.
TEST(AccessibleNames, NoSpokenBracketsOrColons)
{
    std::vector<std::string> texts = everyName();
    for (const model::Gate_Step &row : model::Netlist)
        texts.push_back(form::stepSentence(row, 1, 0, 1));
    for (auto state : {form::WireState::NoValueYet, form::WireState::One,
                       form::WireState::ZeroGateOutput, form::WireState::ZeroOperand})
        texts.push_back(form::wireValueText(state));
    for (std::string_view text :
         {form::StepZeroSentence, form::TypeBothNumbersSentence, form::NoNextStepSentence,
          form::NoPreviousStepSentence, form::CreditsPictureName, form::CreditsPhotoName,
          form::CreditsLatinNamePrefix, form::CreditsText1Name, form::CreditsText2Name})
        texts.emplace_back(text);
    for (const std::string &text : texts)
        for (const char *mark : {"(", ")", ":"})
            EXPECT_EQ(text.find(mark), std::string::npos) << text << " has " << mark;
}

// What the page says for a label: its name, then what the program wrote
// into it; a caption of the window's design is said once, by the name.
TEST(AccessibleNames, LabelDescriptions)
{
    struct Row {
        int label;
        const char *caption, *expected;
    };
    const Row rows[] = {
        {layout::label("Label49", 0), "กรอกตัวเลข", "กรอกตัวเลข"},
        {layout::label("Label49", 2), "+", "เครื่องหมายบวก"},
        {layout::label("Label2"), "ลำดับที่ :", "ลำดับที่"},
        {layout::label("Label4"), "เกี่ยวกับผู้จัดทำ :", "เกี่ยวกับผู้จัดทำ"},
        {layout::label("Order"), " ", "ลำดับที่ปัจจุบัน"},
        {layout::label("Order"), "5", "ลำดับที่ปัจจุบัน 5"},
        {layout::label("PriDigi", 1), "1", "บิต 1 ของตัวเลขตัวแรก 1"},
        {layout::label("Answer"), "", "ผลบวกในฐานสิบ"},
        {layout::label("Answer"), "12", "ผลบวกในฐานสิบ 12"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(form::labelDescription(row.label, row.caption), row.expected) << row.caption;
}

TEST(AccessibleNames, NamesSayWhichBitWhichPartWhichStep)
{
    struct Row {
        std::string name, expected;
    };
    const Row rows[] = {
        {form::labelAccessibleName(layout::label("PrimaryGate3", 2)),
         "ส่วนของบิต 2 กล่องบิต 2 ของตัวเลขตัวแรก"},
        {form::labelAccessibleName(layout::label("SecondaryGate1", 3)),
         "ส่วนของบิต 0 กล่องบิต 3 ของตัวเลขตัวที่สอง"},
        {form::labelAccessibleName(layout::label("SecDec", 0)), "ส่วนของบิต 0 ตัวเลขตัวที่สองในฐานสิบ"},
        {form::labelAccessibleName(layout::label("PriDigi", 1)), "บิต 1 ของตัวเลขตัวแรก"},
        {form::labelAccessibleName(layout::label("Ans_Digi", 0)), "บิต 0 ของผลบวก"},
        {form::labelAccessibleName(layout::label("Result", 3)), "แถวผลลัพธ์ บิต 3 ของผลบวก"},
        {form::labelAccessibleName(layout::label("Answer")), "ผลบวกในฐานสิบ"},
        {form::labelAccessibleName(layout::label("Order")), "ลำดับที่ปัจจุบัน"},
        {form::labelAccessibleName(layout::label("Label30", 3)), "เงาใต้แผงส่วนของบิต 3"},
        {form::labelAccessibleName(layout::label("Label6")), "ส่วนของบิต 0 วงจรบวกครึ่ง"},
        {form::labelAccessibleName(layout::label("Label28", 1)), "ส่วนของบิต 3 เกตชุดที่สองของผลบวก"},
        {form::labelAccessibleName(layout::label("Label4")), "เกี่ยวกับผู้จัดทำ"},
        {form::labelAccessibleName(layout::label("Label2")), "ลำดับที่"},
        // The ring of step 9 is Circle_Loop; from step 10 on the circle
        // number is the step less one.
        {form::shapeAccessibleName(layout::shape("CC008")), "วงกลมรอบเกตลำดับที่ 8"},
        {form::shapeAccessibleName(layout::shape("Circle_Loop")), "วงกลมรอบเกตลำดับที่ 9"},
        {form::shapeAccessibleName(layout::shape("CC009")), "วงกลมรอบเกตลำดับที่ 10"},
        {form::shapeAccessibleName(layout::shape("CC048")), "วงกลมรอบเกตลำดับที่ 49"},
        // Gate icons by their step: stage 1 is not drawn in step order, and
        // oR stands in stage 3 for Picture24(0).
        {form::pictureAccessibleName(layout::picture("Picture1")), "ลำดับที่ 3 เกตน็อต"},
        {form::pictureAccessibleName(layout::picture("Picture2")), "ลำดับที่ 1 เกตออร์"},
        {form::pictureAccessibleName(layout::picture("Picture13")), "ลำดับที่ 11 เกตน็อต"},
        {form::pictureAccessibleName(layout::picture("oR")), "ลำดับที่ 34 เกตออร์"},
        {form::pictureAccessibleName(layout::picture("Picture24", 1)), "ลำดับที่ 49 เกตออร์"},
        {form::pictureAccessibleName(layout::picture("Picture20", 0)), "ลำดับที่ 32 เกตแอนด์"},
        {form::pictureAccessibleName(layout::picture("Or_Gate")), "เกตออร์ในแผงขยาย"},
        {form::pictureAccessibleName(layout::picture("Input_ForNot1")),
         "ลูกศรขาเข้าของเกตน็อต ค่า 1 สีแดง"},
        {form::pictureAccessibleName(layout::picture("Input_Y0")), "ลูกศรขาเข้าที่สอง ค่า 0 สีดำ"},
        {form::pictureAccessibleName(layout::picture("Output_1")), "ลูกศรขาออก ค่า 1 สีแดง"},
        {form::widgetAccessibleName(layout::widget("Text2")), "ตัวเลขตัวที่สอง ไม่เกินสองหลัก"},
        {form::widgetAccessibleName(layout::widget("Command3")), "ลำดับต่อไป"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.name, row.expected);
}

// A wire is named by what it carries: an operand's bit, the carry into a
// bit, a sum bit, or else the output of the gate that drives it.
TEST(AccessibleNames, WiresByWhatTheyCarry)
{
    struct Row {
        int net;
        const char *expected;
    };
    const Row rows[] = {
        {1, "สายบิต 0 ของตัวเลขตัวแรก"},
        {13, "สายบิต 1 ของตัวเลขตัวที่สอง"},
        {41, "สายบิต 3 ของตัวเลขตัวแรก"},
        {47, "สายบิต 3 ของตัวเลขตัวที่สอง"},
        {3, "สายตัวทดไปบิต 1"},
        {23, "สายตัวทดไปบิต 2"},
        {40, "สายตัวทดไปบิต 3"},
        {52, "สายตัวทดออกจากบิต 3"},
        {6, "สายผลบวกบิต 0"},
        {18, "สายผลบวกบิต 1"},
        {34, "สายผลบวกบิต 2"},
        {57, "สายผลบวกบิต 3"},
        {4, "สายขาออกของเกตลำดับที่ 1"},
        {5, "สายขาออกของเกตลำดับที่ 3"},
        {53, "สายขาออกของเกตลำดับที่ 40"},
        {48, "สายขาออกของเกตลำดับที่ 45"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(form::wireAccessibleName(row.net), row.expected) << "net " << row.net;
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
