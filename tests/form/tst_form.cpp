// The window's behaviour on the Qt-free form, driven as a front-end drives
// it: operand entry, the answer readout, the step buttons, the zoom panel,
// the rings, the colours of every box and wire, and the record of what
// changed.

#include "form_driver.h"

#include "model/netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>

namespace layout {

void PrintTo(const Colour &colour, std::ostream *out)
{
    struct Named {
        Colour colour;
        const char *name;
    };
    static constexpr Named names[] = {
        {Red, "Red"},
        {White, "White"},
        {DarkPurple, "DarkPurple"},
        {WindowText, "WindowText"},
        {WindowBackground, "WindowBackground"},
    };
    for (const Named &n : names)
        if (n.colour == colour) {
            *out << n.name;
            return;
        }
    *out << "&H" << std::hex << colour.value << '&';
}

} // namespace layout

namespace {

using layout::Colour;
using namespace test;
using Strings = std::vector<std::string>;

constexpr std::array<int, 8> OperandNets{1, 7, 24, 41, 2, 13, 35, 47};
constexpr std::array<int, 7> NotOutputNets{5, 9, 15, 26, 31, 43, 54};

bool contains(const auto &range, int value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Back colour of a coloured bit box: red only for exactly "1".
Colour bitBack(const std::string &caption)
{
    return caption == "1" ? layout::Red : layout::WindowText;
}

// The highlight circle of a gate step: CC001 to CC008, Circle_Loop at 9,
// then the circle number is the step less one.
std::string expectedCircle(int step)
{
    if (step == 9)
        return "Circle_Loop";
    const int number = step < 9 ? step : step - 1;
    std::string digits = std::to_string(number);
    return "CC" + std::string(3 - digits.size(), '0') + digits;
}

std::string gatePicture(int step)
{
    switch (model::gateStep(step).gate) {
    case model::GateKind::And:
        return "And_Gate";
    case model::GateKind::Or:
        return "Or_Gate";
    case model::GateKind::Not:
        return "Not_Gate";
    }
    return {};
}

bool hasPicture(const Strings &shown, const std::string &name)
{
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

// One operand's controls, written out here rather than taken from the
// tables the form uses.
struct OperandNames {
    std::string_view entry;
    std::array<std::string_view, 4> stages;
    std::string_view decimal;
    std::array<int, 4> nets;
};
const OperandNames Operands[2] = {
    {"PriDigi",
     {"PrimaryGate1", "PrimaryGate2", "PrimaryGate3", "PrimaryGate4"},
     "PriDec",
     {1, 7, 24, 41}},
    {"SecDigi",
     {"SecondaryGate1", "SecondaryGate2", "SecondaryGate3", "SecondaryGate4"},
     "SecDec",
     {2, 13, 35, 47}},
};

// ---------------------------------------------------------------------------
// Operand entry

struct EntryRow {
    const char *name;
    std::u16string_view other; // typed into the other box first
    std::u16string_view keys;  // '\b' is Backspace
    std::array<const char *, 4> bits;
    const char *nets; // the four input nets, bit 0 first
    const char *decimal;
    bool nextEnabled;
};

const EntryRow EntryRows[] = {
    {"emptied", u"3", u"7\b", {"0", "0", "0", "0"}, "0000", "", false},
    {"five", u"3", u"5", {"1", "0", "1", "0"}, "1010", "5", true},
    {"fifteen", u"3", u"15", {"1", "1", "1", "1"}, "1111", "15", true},
    {"twenty_loses_the_16", u"3", u"20", {"0", "0", "1", "0"}, "0010", "20", true},
    {"ninety_nine", u"3", u"99", {"1", "1", "0", "0"}, "1100", "99", true},
    {"minus_sign_first_key_of_minus_5", u"3", u"-", {"0", "0", "0", "0"}, "0000", "-", true},
    {"minus_5", u"3", u"-5", {"-1", "0", "-1", "0"}, "1010", "-5", true},
    {"minus_8", u"3", u"-8", {"0", "0", "0", "-1"}, "0001", "-8", true},
    {"minus_0", u"3", u"-0", {"0", "0", "0", "0"}, "0000", "-0", true},
    {"point_5", u"3", u".5", {"0.5", "0", "0", "0"}, "1000", ".5", true},
    {"letters", u"3", u"ab", {"0", "0", "0", "0"}, "0000", "ab", true},
    {"leading_zero", u"3", u"07", {"1", "1", "1", "0"}, "1110", "07", true},
    {"exponent_letter_without_digits", u"3", u"1e", {"1", "0", "0", "0"}, "1000", "1e", true},
    {"hex_prefix", u"3", u"&H", {"0", "0", "0", "0"}, "0000", "&H", true},
    {"one_blank", u"3", u" ", {"0", "0", "0", "0"}, "0000", " ", true},
    {"blank_after_a_digit", u"3", u"9 ", {"1", "0", "0", "1"}, "1001", "9 ", true},
    {"51_shortened_to_5", u"3", u"51\b", {"1", "0", "1", "0"}, "1010", "5", true},
    {"other_box_empty", u"", u"5", {"1", "0", "1", "0"}, "1010", "5", false},
    {"other_box_one_blank", u" ", u"5", {"1", "0", "1", "0"}, "1010", "5", true},
};

class OperandEntry : public testing::TestWithParam<std::tuple<int, EntryRow>> {};

TEST_P(OperandEntry, FillsBitsDecimalsNetsAndWires)
{
    const auto &[operand, row] = GetParam();
    const OperandNames &op = Operands[operand];
    Window w;
    w.type(1 - operand, row.other);
    const Snapshot before(w.form);

    w.type(operand, row.keys);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("bit " + std::to_string(i));
        // The entry row shows the bits without colouring.
        EXPECT_EQ(w.caption(op.entry, i), row.bits[std::size_t(i)]);
        EXPECT_EQ(w.form.backColour(labelAt(op.entry, i)), layout::WindowBackground);
        EXPECT_EQ(w.form.foreColour(labelAt(op.entry, i)), layout::WindowText);
        // Every stage row shows all four bits, white on red for "1".
        for (std::string_view stage : op.stages) {
            SCOPED_TRACE(std::string(stage));
            EXPECT_EQ(w.caption(stage, i), row.bits[std::size_t(i)]);
            EXPECT_EQ(w.form.backColour(labelAt(stage, i)), bitBack(row.bits[std::size_t(i)]));
            EXPECT_EQ(w.form.foreColour(labelAt(stage, i)), layout::White);
        }
        EXPECT_EQ(w.caption(op.decimal, i), row.decimal);
    }
    for (int bit = 0; bit < 4; ++bit) {
        const int net = op.nets[std::size_t(bit)];
        const bool one = row.nets[bit] == '1';
        EXPECT_EQ(w.net(net), one ? 1 : 0) << "net " << net;
        EXPECT_EQ(wireError(w.form, net, one ? layout::Red : layout::DarkPurple), "");
    }
    EXPECT_EQ(w.enabled(Command3), row.nextEnabled);
    EXPECT_FALSE(w.enabled(Command2));

    // Nothing else changes: no gate is evaluated, the other operand, the
    // counter, the answer, the rings and the zoom panel stay as they were.
    const Snapshot after(w.form);
    Snapshot expected = before;
    for (int i = 0; i < 4; ++i) {
        expected.adoptLabel(after, labelAt(op.entry, i));
        expected.adoptLabel(after, labelAt(op.decimal, i));
        for (std::string_view stage : op.stages)
            expected.adoptLabel(after, labelAt(stage, i));
        expected.adoptNet(after, op.nets[std::size_t(i)]);
    }
    EXPECT_EQ(difference(expected, after), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, OperandEntry,
                         testing::Combine(testing::Values(0, 1), testing::ValuesIn(EntryRows)),
                         [](const testing::TestParamInfo<OperandEntry::ParamType> &info) {
                             return std::string(std::get<0>(info.param) == 0 ? "Text1_"
                                                                             : "Text2_") +
                                    std::get<1>(info.param).name;
                         });

// Texts a box can hold that are no number: Thai, digits of other scripts,
// surrogates whole and halved. Each gives some bits, never a failure.
TEST(OperandEntry, TextsThatAreNoNumber)
{
    struct Row {
        std::u16string_view text;
        const char *bits;
    };
    const Row rows[] = {
        {u"12", "0011"},     {u"กิ", "0000"},          {u"ก่", "0000"},
        {u"๑๒", "0000"},     {u"\U0001F600", "0000"}, {u"7\xD83D", "1110"},
        {u"\xD83D", "0000"}, {u"5\xDE00", "1010"},    {u"1๑", "1000"},
    };
    for (int operand = 0; operand < 2; ++operand) {
        for (const Row &row : rows) {
            SCOPED_TRACE(form::utf8(row.text) + " in box " + std::to_string(operand + 1));
            Window w;
            w.setText(operand, row.text);
            const OperandNames &op = Operands[operand];
            for (int i = 0; i < 4; ++i) {
                const std::string bit(1, row.bits[i]);
                EXPECT_EQ(w.caption(op.entry, i), bit);
                for (std::string_view stage : op.stages) {
                    EXPECT_EQ(w.caption(stage, i), bit);
                    EXPECT_EQ(w.form.backColour(labelAt(stage, i)), bitBack(bit));
                }
                EXPECT_EQ(w.caption(op.decimal, i), form::utf8(row.text));
                EXPECT_EQ(w.net(op.nets[std::size_t(i)]), row.bits[i] == '1' ? 1 : 0);
            }
        }
    }
}

// Every text of two characters over printable ASCII, Thai, control
// characters and oddities gives four bit captions and nets of 0 or 1.
TEST(OperandEntry, EveryTwoCharacterTextGivesBits)
{
    std::u16string chars;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        chars.push_back(c);
    for (char16_t c = 0x0E01; c <= 0x0E5B; ++c) // Thai consonants, vowels, marks, digits
        chars.push_back(c);
    for (char16_t c = 0x00; c < 0x20; ++c)
        chars.push_back(c);
    for (char16_t c : {u'\x7F', u'\x301', u'\xD83D', u'\xDE00', u'\xFEFF', u'\xFFFD', u'\x2212',
                       u'\xFF15', u'\x00A0'})
        chars.push_back(c);

    const std::set<std::string> bitCaptions = [] {
        std::set<std::string> captions{"0", "1", "-1"};
        // Bit 0 of a fraction: .1 to .9, the values "." and "-." with a digit
        // give; a whole number gives 0, 1 or -1.
        for (int tenths = 1; tenths <= 9; ++tenths) {
            captions.insert("0." + std::to_string(tenths));
            captions.insert("-0." + std::to_string(tenths));
        }
        return captions;
    }();
    Window w;
    for (int operand = 0; operand < 2; ++operand) {
        for (char16_t first : chars) {
            for (char16_t second : chars) {
                const std::u16string text{first, second};
                w.setText(operand, text);
                for (int i = 0; i < 4; ++i) {
                    const std::string caption = w.caption(Operands[operand].entry, i);
                    if (bitCaptions.count(caption) == 0) {
                        ADD_FAILURE() << "text U+" << std::hex << int(first) << " U+" << int(second)
                                      << " gave bit " << i << " \"" << caption << '"';
                        return;
                    }
                    const int net = w.net(Operands[operand].nets[std::size_t(i)]);
                    ASSERT_TRUE(net == 0 || net == 1);
                }
            }
        }
    }
    w.calculate();
    EXPECT_EQ(w.visibleCircles(), Strings{"CC048"});
}

// ---------------------------------------------------------------------------
// Start-up

TEST(StartUp, DesignStateThenLoad)
{
    FakeWindowSystem system;
    form::MainForm f(system);
    // As designed: every wire red although every net is 0, every ring,
    // picture and button shown and enabled, the design captions.
    for (int s = 0; s < int(layout::Segments.size()); ++s)
        ASSERT_EQ(f.segmentColour(s), layout::Red);
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        EXPECT_TRUE(f.isShapeVisible(i));
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        EXPECT_TRUE(f.isPictureVisible(i));
    for (int i = 0; i < int(layout::Widgets.size()); ++i)
        EXPECT_TRUE(f.isEnabled(i));
    EXPECT_EQ(f.caption(labelAt("PriDigi", 0)), u" ");
    EXPECT_EQ(f.caption(labelAt("Result", 0)), u"");
    EXPECT_EQ(system.centred, 0);

    f.Form_Load();
    EXPECT_EQ(system.centred, 1);
    // The load hid every circle and the zoom panel with its frame, and
    // disabled previous and next.
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        EXPECT_EQ(f.isShapeVisible(i),
                  i < layout::FirstCircle && layout::Shapes[std::size_t(i)].name != "Zoom_Focus")
            << layout::Shapes[std::size_t(i)].name;
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        EXPECT_EQ(f.isPictureVisible(i), i < layout::GateIconCount);
    EXPECT_TRUE(f.isEnabled(Command1));
    EXPECT_FALSE(f.isEnabled(Command2));
    EXPECT_FALSE(f.isEnabled(Command3));
    EXPECT_TRUE(f.isEnabled(Command4));
    for (int s = 0; s < int(layout::Segments.size()); ++s)
        ASSERT_EQ(f.segmentColour(s), layout::Red);
    EXPECT_EQ(f.Current_Step(), 0);
    EXPECT_EQ(f.caption(labelAt("Order")), u" ");
    EXPECT_EQ(f.caption(labelAt("Answer")), u"");
}

TEST(StartUp, TypingShowsNoZoomPictureOrCircle)
{
    Window w;
    EXPECT_TRUE(w.visibleZoomPictures().empty());
    EXPECT_TRUE(w.visibleCircles().empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.caption("Result", i), "");
        EXPECT_EQ(w.caption("Ans_Digi", i), " ");
        EXPECT_EQ(w.caption("SecondaryGate3", i), " ");
    }
    // Typing and deleting operands shows nothing until a step is taken.
    w.enter(u"5", u"3");
    w.type(1, u"\b4");
    w.type(0, u"\b");
    EXPECT_TRUE(w.visibleZoomPictures().empty());
    EXPECT_TRUE(w.visibleCircles().empty());
    EXPECT_FALSE(w.zoomFocusVisible());
}

TEST(StartUp, ExitAndCreditsGoToTheWindowSystem)
{
    Window w;
    w.click(Command4);
    EXPECT_EQ(w.windowSystem.ended, 1);
    w.form.labelClicked(labelAt("Label4"));
    EXPECT_EQ(w.windowSystem.creditsShown, 1);
    // Other labels do nothing when clicked.
    w.form.labelClicked(labelAt("Label3"));
    w.form.labelClicked(labelAt("Answer"));
    EXPECT_EQ(w.windowSystem.creditsShown, 1);
    EXPECT_EQ(w.windowSystem.ended, 1);
}

// ---------------------------------------------------------------------------
// The zoom panel around operand edits

TEST(ZoomPanel, OperandEdits)
{
    struct Row {
        const char *name;
        std::u16string_view first, second;
        bool byNext;                      // a gate shown by next, else by calculate
        std::u16string_view secondBefore; // keys into the second box first
        int editedBox;
        std::u16string_view keys;
        bool hides;
    };
    const Row rows[] = {
        {"first box emptied", u"5", u"3", true, u"", 0, u"\b", true},
        {"first box emptied and refilled", u"5", u"3", false, u"", 0, u"\b7", true},
        {"second box emptied", u"5", u"3", true, u"", 1, u"\b", false},
        {"second box emptied and refilled", u"5", u"3", false, u"", 1, u"\b4", false},
        {"typing into the first box", u"5", u"3", false, u"", 0, u"1", false},
        {"first box shortened, not empty", u"51", u"3", true, u"", 0, u"\b", false},
        {"first box typed while the second is empty", u"5", u"3", false, u"\b", 0, u"1", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.enter(row.first, row.second);
        if (row.byNext)
            w.next();
        else
            w.calculate();
        const Strings shown = w.visibleZoomPictures();
        ASSERT_EQ(shown.size(), 4u);
        const Strings rings = w.visibleCircles();
        ASSERT_EQ(rings.size(), 1u);

        w.type(1, row.secondBefore);
        EXPECT_EQ(w.visibleZoomPictures(), shown);
        w.type(row.editedBox, row.keys);
        EXPECT_EQ(w.visibleZoomPictures(), row.hides ? Strings{} : shown);
        // The ring stays until the next replay, whatever happens to the panel.
        EXPECT_EQ(w.visibleCircles(), rings);
        EXPECT_FALSE(w.zoomFocusVisible());
    }
}

// ---------------------------------------------------------------------------
// Answer readout

TEST(AnswerReadout, AnswerAndBitsOfTheOperandTexts)
{
    struct Row {
        std::u16string_view first, second;
        const char *answer;
        std::array<const char *, 4> bits;
    };
    const Row rows[] = {
        {u"5", u"3", "8", {"0", "0", "0", "1"}},
        {u"9", u"9", "18", {"0", "1", "0", "0"}},
        {u"20", u"30", "50", {"0", "1", "0", "0"}},
        {u"99", u"99", "198", {"0", "1", "1", "0"}},
        {u"", u"", "0", {"0", "0", "0", "0"}},
        {u"-5", u"3", "-2", {"0", "-1", "0", "0"}},
        {u".5", u"3", "3.5", {"-0.5", "0", "1", "0"}},
        {u".5", u"2", "2.5", {"0.5", "1", "0", "0"}},
        {u".1", u".2", "0.3", {"0.3", "0", "0", "0"}},
        {u".9", u".9", "1.8", {"-0.2", "1", "0", "0"}},
        {u"-0", u"-0", "0", {"0", "0", "0", "0"}},
        {u"15", u"1", "16", {"0", "0", "0", "0"}},
        {u"-1", u"", "-1", {"-1", "0", "0", "0"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(form::utf8(row.first) + " + " + form::utf8(row.second));
        Window w;
        w.enter(row.first, row.second);
        const bool nextBefore = w.enabled(Command3);
        w.calculate();

        EXPECT_EQ(w.caption("Answer"), row.answer);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("bit " + std::to_string(i));
            const std::string bit = row.bits[std::size_t(i)];
            EXPECT_EQ(w.caption("Ans_Digi", i), bit);
            EXPECT_EQ(w.form.backColour(labelAt("Ans_Digi", i)), layout::WindowBackground);
            EXPECT_EQ(w.form.foreColour(labelAt("Ans_Digi", i)), layout::WindowText);
            EXPECT_EQ(w.caption("Result", i), bit);
            EXPECT_EQ(w.form.backColour(labelAt("Result", i)), bitBack(bit));
            EXPECT_EQ(w.form.foreColour(labelAt("Result", i)), layout::White);
        }
        EXPECT_EQ(w.caption("Label1"), "");
        // Calculate leaves the counter and the step buttons alone.
        EXPECT_EQ(w.step(), 0);
        EXPECT_EQ(w.caption("Order"), " ");
        EXPECT_FALSE(w.enabled(Command2));
        EXPECT_EQ(w.enabled(Command3), nextBefore);
        EXPECT_EQ(w.visibleCircles(), Strings{"CC048"});

        const Snapshot once(w.form);
        w.calculate();
        EXPECT_EQ(difference(once, Snapshot(w.form)), "");
    }
}

// ---------------------------------------------------------------------------
// Step navigation

TEST(Navigation, WalkToTheAnswerAndBack)
{
    Window w;
    w.enter(u"5", u"3");
    EXPECT_TRUE(w.enabled(Command3));
    EXPECT_FALSE(w.enabled(Command2));
    for (int n = 1; n <= 49; ++n) {
        SCOPED_TRACE("after next to " + std::to_string(n));
        w.next();
        ASSERT_EQ(w.step(), n);
        EXPECT_EQ(w.caption("Order"), std::to_string(n));
        EXPECT_TRUE(w.enabled(Command2));
        EXPECT_EQ(w.enabled(Command3), n < 49);
        EXPECT_EQ(w.visibleCircles(), Strings{expectedCircle(n)});
        EXPECT_TRUE(hasPicture(w.visibleZoomPictures(), gatePicture(n)));
        EXPECT_EQ(w.caption("Answer"), n < 49 ? "" : "8");
    }
    EXPECT_EQ(w.captions("Result"), (std::array<std::string, 4>{"0", "0", "0", "1"}));

    // Next has disabled itself: a click does nothing.
    w.next();
    EXPECT_EQ(w.step(), 49);

    // Back again: next stays disabled, the answer stays shown, previous is
    // disabled on arriving at 1.
    for (int n = 48; n >= 1; --n) {
        SCOPED_TRACE("after previous to " + std::to_string(n));
        w.previous();
        ASSERT_EQ(w.step(), n);
        EXPECT_EQ(w.caption("Order"), std::to_string(n));
        EXPECT_EQ(w.enabled(Command2), n >= 2);
        EXPECT_FALSE(w.enabled(Command3));
        EXPECT_EQ(w.visibleCircles(), Strings{expectedCircle(n)});
        EXPECT_TRUE(hasPicture(w.visibleZoomPictures(), gatePicture(n)));
        EXPECT_EQ(w.caption("Answer"), "8");
    }
    w.previous();
    EXPECT_EQ(w.step(), 1);
    EXPECT_EQ(w.caption("Order"), "1");
}

TEST(Navigation, PreviousFromOneReachedFromZeroReplaysNothing)
{
    Window w;
    w.enter(u"5", u"3");
    w.next();
    ASSERT_EQ(w.step(), 1);
    EXPECT_TRUE(w.enabled(Command2));
    EXPECT_EQ(w.visibleCircles(), Strings{"CC001"});
    const Snapshot atOne(w.form);

    w.previous();
    EXPECT_EQ(w.step(), 0);
    EXPECT_EQ(w.caption("Order"), "0");
    EXPECT_FALSE(w.enabled(Command2));
    EXPECT_TRUE(w.enabled(Command3));
    // Counter 0 replays nothing: only Order changes.
    Snapshot expected = atOne;
    expected.captions[std::size_t(labelAt("Order"))] = std::u16string(u"0");
    EXPECT_EQ(difference(expected, Snapshot(w.form)), "");

    w.previous();
    EXPECT_EQ(w.step(), 0);
}

TEST(Navigation, CalculateInTheMiddleOfAWalk)
{
    Window w;
    w.enter(u"5", u"3");
    for (int n = 1; n <= 5; ++n)
        w.next();
    w.calculate();
    EXPECT_EQ(w.step(), 5);
    EXPECT_EQ(w.caption("Order"), "5");
    EXPECT_EQ(w.visibleCircles(), Strings{"CC048"});
    EXPECT_EQ(w.visibleZoomPictures(), (Strings{"Input_X0", "Input_Y0", "Or_Gate", "Output_0"}));
    EXPECT_EQ(w.caption("Answer"), "8");
    EXPECT_TRUE(w.enabled(Command2));
    EXPECT_TRUE(w.enabled(Command3));
    const Snapshot calculated(w.form);

    w.next();
    EXPECT_EQ(w.step(), 6);
    EXPECT_EQ(w.caption("Order"), "6");
    EXPECT_EQ(w.visibleCircles(), Strings{"CC006"});
    EXPECT_TRUE(hasPicture(w.visibleZoomPictures(), "Not_Gate"));
    // Gates 7 to 49 keep the calculation's values and colours, and the
    // answer stays: apart from the ring, the zoom panel and Order nothing
    // differs from the calculation.
    const Snapshot now(w.form);
    Snapshot expected = calculated;
    expected.shapes = now.shapes;
    expected.pictures = now.pictures;
    expected.captions[std::size_t(labelAt("Order"))] = std::u16string(u"6");
    EXPECT_EQ(difference(expected, now), "");
}

TEST(Navigation, OperandChangeAfterTheLastGateCountsOn)
{
    Window w;
    w.enter(u"5", u"3");
    for (int n = 1; n <= 49; ++n)
        w.next();
    EXPECT_FALSE(w.enabled(Command3));

    w.type(1, u"\b");
    EXPECT_FALSE(w.enabled(Command3));
    w.type(1, u"4");
    EXPECT_TRUE(w.enabled(Command3));

    w.next();
    EXPECT_EQ(w.step(), 50);
    EXPECT_EQ(w.caption("Order"), "50");
    EXPECT_FALSE(w.enabled(Command3));
    EXPECT_TRUE(w.enabled(Command2));
    EXPECT_EQ(w.caption("Answer"), "9");
    EXPECT_EQ(w.captions("Result"), (std::array<std::string, 4>{"1", "0", "0", "1"}));
    EXPECT_EQ(w.visibleCircles(), Strings{"CC048"});

    w.type(0, u"\b6");
    EXPECT_TRUE(w.enabled(Command3));
    w.next();
    EXPECT_EQ(w.step(), 51);
    EXPECT_EQ(w.caption("Order"), "51");
    EXPECT_FALSE(w.enabled(Command3));
    EXPECT_EQ(w.caption("Answer"), "10");
    EXPECT_EQ(w.visibleCircles(), Strings{"CC048"});
}

TEST(Navigation, CalculateAndPreviousWithAnEmptyBox)
{
    Window w;
    w.enter(u"5", u"3");
    for (int n = 1; n <= 3; ++n)
        w.next();
    w.type(1, u"\b");
    EXPECT_FALSE(w.enabled(Command3));

    w.previous();
    EXPECT_EQ(w.step(), 2);
    EXPECT_EQ(w.caption("Order"), "2");
    EXPECT_TRUE(w.enabled(Command2));
    EXPECT_EQ(w.visibleCircles(), Strings{"CC002"});
    // Step 2 is a0 AND b0 with the empty box read as 0.
    EXPECT_EQ(w.visibleZoomPictures(), (Strings{"Input_X1", "Input_Y0", "And_Gate", "Output_0"}));

    w.calculate();
    EXPECT_EQ(w.caption("Answer"), "5");
    EXPECT_EQ(w.captions("Result"), (std::array<std::string, 4>{"1", "0", "1", "0"}));
    EXPECT_EQ(w.caption("Order"), "2");
    EXPECT_FALSE(w.enabled(Command3));
}

TEST(Navigation, LaterGatesKeepAnEarlierReplay)
{
    Window w;
    w.enter(u"15", u"1");
    w.calculate();
    EXPECT_EQ(w.caption("Answer"), "16");
    const Snapshot full(w.form);
    for (int carry : {3, 23, 40, 52})
        EXPECT_EQ(w.net(carry), 1);

    w.type(0, u"\b\b0");
    w.type(1, u"\b0");
    for (int n = 1; n <= 10; ++n)
        w.next();
    ASSERT_EQ(w.step(), 10);

    const Snapshot now(w.form);
    for (int s = 1; s <= model::GateCount; ++s) {
        const int out = model::gateStep(s).output;
        SCOPED_TRACE("output net " + std::to_string(out) + " of step " + std::to_string(s));
        if (s <= 10) {
            // Replayed with 0 and 0: only the NOT outputs are 1.
            const int value = contains(NotOutputNets, out) ? 1 : 0;
            EXPECT_EQ(w.net(out), value);
            EXPECT_EQ(wireError(w.form, out, value == 1 ? layout::Red : layout::WindowText), "");
        } else {
            EXPECT_EQ(now.nets[std::size_t(out)], full.nets[std::size_t(out)]);
            const layout::SegmentRange group = layout::wireGroup(out);
            for (int seg = group.first; seg < group.end(); ++seg)
                EXPECT_EQ(now.segments[std::size_t(seg)], full.segments[std::size_t(seg)]);
        }
    }
    for (int stale : {19, 23, 52})
        EXPECT_EQ(w.net(stale), 1);
    for (int net : OperandNets)
        EXPECT_EQ(wireError(w.form, net, layout::DarkPurple), "");
    EXPECT_EQ(w.caption("Answer"), "16");
    EXPECT_EQ(w.visibleCircles(), Strings{"CC009"});
}

TEST(Navigation, PageKeysPressOnlyEnabledButtons)
{
    Window w;
    w.form.keyPageDown(); // next is disabled
    EXPECT_EQ(w.step(), 0);
    EXPECT_EQ(w.caption("Order"), " ");

    w.enter(u"5", u"3");
    w.form.keyPageUp(); // previous is disabled
    EXPECT_EQ(w.step(), 0);
    w.form.keyPageDown();
    EXPECT_EQ(w.step(), 1);
    EXPECT_EQ(w.caption("Order"), "1");
    EXPECT_EQ(w.visibleCircles(), Strings{"CC001"});
    w.form.keyPageDown();
    EXPECT_EQ(w.step(), 2);
    w.form.keyPageUp();
    EXPECT_EQ(w.step(), 1);
    EXPECT_FALSE(w.enabled(Command2));
    w.form.keyPageUp();
    EXPECT_EQ(w.step(), 1);

    // Page Down stops where next disables itself.
    for (int i = 0; i < 60; ++i)
        w.form.keyPageDown();
    EXPECT_EQ(w.step(), 49);
    EXPECT_FALSE(w.enabled(Command3));
}

// A long random walk over the three buttons, the operand boxes changing
// now and then: after each press exactly the ring of the counter's step (or
// of gate 49 past it) is visible and the counter stays in range.
TEST(Navigation, RandomWalkOfPresses)
{
    Window w;
    std::mt19937 random(20261222);
    for (int press = 0; press < 5000; ++press) {
        const unsigned choice = random() % 10;
        if (choice == 0) {
            w.setText(0, form::asciiToUtf16(std::to_string(random() % 100)));
            w.setText(1, form::asciiToUtf16(std::to_string(random() % 100)));
            continue;
        }
        const int button = choice < 2 ? Command1 : choice < 6 ? Command2 : Command3;
        if (!w.enabled(button))
            continue;
        w.click(button);
        const int step = w.step();
        ASSERT_GE(step, 0);
        if (button == Command1 || step > 0) {
            ASSERT_EQ(w.visibleCircles().size(), 1u) << "press " << press;
        }
        if (button != Command1 && step >= 1 && step <= 49) {
            ASSERT_EQ(w.visibleCircles(), Strings{expectedCircle(step)}) << "press " << press;
        }
    }
}

// ---------------------------------------------------------------------------
// The zoom panel's pictures of a step

TEST(ZoomPanel, PictureSetsOfASteps)
{
    struct Row {
        const char *name;
        std::u16string_view first, second;
        int nexts, previouses;
        bool calculateAfter;
        Strings pictures; // in the order of ZoomPictureNames
    };
    const Row rows[] = {
        {"step 1 OR 0 0 gives 0",
         u"0",
         u"0",
         1,
         0,
         false,
         {"Input_X0", "Input_Y0", "Or_Gate", "Output_0"}},
        {"step 1 OR 1 0 gives 1",
         u"1",
         u"0",
         1,
         0,
         false,
         {"Input_X1", "Input_Y0", "Or_Gate", "Output_1"}},
        {"step 1 OR 0 1 gives 1",
         u"0",
         u"1",
         1,
         0,
         false,
         {"Input_X0", "Input_Y1", "Or_Gate", "Output_1"}},
        {"step 1 OR 1 1 gives 1",
         u"1",
         u"1",
         1,
         0,
         false,
         {"Input_X1", "Input_Y1", "Or_Gate", "Output_1"}},
        {"step 2 AND 0 0 gives 0",
         u"0",
         u"0",
         2,
         0,
         false,
         {"Input_X0", "Input_Y0", "And_Gate", "Output_0"}},
        {"step 2 AND 1 0 gives 0",
         u"1",
         u"0",
         2,
         0,
         false,
         {"Input_X1", "Input_Y0", "And_Gate", "Output_0"}},
        {"step 2 AND 0 1 gives 0",
         u"0",
         u"1",
         2,
         0,
         false,
         {"Input_X0", "Input_Y1", "And_Gate", "Output_0"}},
        {"step 2 AND 1 1 gives 1",
         u"1",
         u"1",
         2,
         0,
         false,
         {"Input_X1", "Input_Y1", "And_Gate", "Output_1"}},
        {"step 3 NOT 0 gives 1, after an AND",
         u"0",
         u"0",
         3,
         0,
         false,
         {"Input_ForNot0", "Not_Gate", "Output_1"}},
        {"step 3 NOT 1 gives 0, after an AND",
         u"1",
         u"1",
         3,
         0,
         false,
         {"Input_ForNot1", "Not_Gate", "Output_0"}},
        {"step 4 AND 1 0 gives 0, after a NOT",
         u"0",
         u"0",
         4,
         0,
         false,
         {"Input_X1", "Input_Y0", "And_Gate", "Output_0"}},
        {"step 4 AND 1 1 gives 1, after a NOT",
         u"1",
         u"0",
         4,
         0,
         false,
         {"Input_X1", "Input_Y1", "And_Gate", "Output_1"}},
        {"step 6 NOT 0 gives 1",
         u"0",
         u"0",
         6,
         0,
         false,
         {"Input_ForNot0", "Not_Gate", "Output_1"}},
        {"back from step 4 to the NOT of step 3",
         u"1",
         u"1",
         4,
         1,
         false,
         {"Input_ForNot1", "Not_Gate", "Output_0"}},
        {"calculate 15 + 1: step 49 OR 1 0 gives 1",
         u"15",
         u"1",
         0,
         0,
         true,
         {"Input_X1", "Input_Y0", "Or_Gate", "Output_1"}},
        {"calculate 0 + 0: step 49 OR 0 0 gives 0",
         u"0",
         u"0",
         0,
         0,
         true,
         {"Input_X0", "Input_Y0", "Or_Gate", "Output_0"}},
        {"calculate 15 + 15: step 49 OR 1 1 gives 1",
         u"15",
         u"15",
         0,
         0,
         true,
         {"Input_X1", "Input_Y1", "Or_Gate", "Output_1"}},
        {"calculate after a NOT step",
         u"0",
         u"0",
         3,
         0,
         true,
         {"Input_X0", "Input_Y0", "Or_Gate", "Output_0"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.enter(row.first, row.second);
        for (int i = 0; i < row.nexts; ++i) {
            w.next();
            EXPECT_FALSE(w.zoomFocusVisible());
        }
        for (int i = 0; i < row.previouses; ++i)
            w.previous();
        if (row.calculateAfter)
            w.calculate();
        EXPECT_EQ(w.visibleZoomPictures(), row.pictures);
        EXPECT_FALSE(w.zoomFocusVisible());
    }
}

// Which input the panel shows on top is the gate's first input. Written from
// the diagram, not from the netlist: for every two-input gate, the first
// operand pair of a search over all 256 whose two inputs differ at that
// gate, and the values of the upper and the lower input there. A gate whose
// inputs were swapped shows them the other way round.
TEST(ZoomPanel, UpperArrowIsTheFirstInput)
{
    struct Row {
        int step, first, second, upper, lower;
    };
    const Row rows[] = {
        {1, 0, 1, 0, 1},   {2, 0, 1, 0, 1},   {4, 0, 0, 1, 0},  {5, 1, 1, 1, 0},  {7, 0, 0, 0, 1},
        {8, 0, 0, 1, 0},   {9, 1, 1, 1, 0},   {10, 0, 2, 0, 1}, {12, 0, 0, 0, 1}, {13, 0, 0, 1, 0},
        {14, 0, 2, 0, 1},  {15, 1, 1, 1, 0},  {16, 0, 2, 0, 1}, {17, 0, 2, 0, 1}, {18, 1, 3, 1, 0},
        {19, 1, 3, 0, 1},  {20, 1, 3, 1, 0},  {22, 0, 0, 0, 1}, {23, 0, 0, 0, 1}, {24, 1, 3, 1, 0},
        {25, 0, 4, 0, 1},  {27, 0, 0, 0, 1},  {28, 0, 0, 1, 0}, {29, 0, 4, 0, 1}, {30, 1, 3, 1, 0},
        {31, 0, 4, 0, 1},  {32, 0, 4, 0, 1},  {33, 1, 7, 1, 0}, {34, 1, 7, 0, 1}, {35, 1, 7, 1, 0},
        {37, 0, 0, 0, 1},  {38, 0, 0, 0, 1},  {39, 1, 7, 1, 0}, {40, 0, 8, 0, 1}, {42, 0, 0, 0, 1},
        {43, 0, 0, 0, 1},  {44, 0, 8, 0, 1},  {45, 1, 7, 1, 0}, {46, 0, 8, 0, 1}, {47, 0, 8, 0, 1},
        {48, 1, 15, 1, 0}, {49, 1, 15, 0, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + " with " + std::to_string(row.first) +
                     " and " + std::to_string(row.second));
        Window w;
        w.enter(form::asciiToUtf16(std::to_string(row.first)),
                form::asciiToUtf16(std::to_string(row.second)));
        for (int i = 0; i < row.step; ++i)
            w.next();
        ASSERT_EQ(w.step(), row.step);
        const Strings shown = w.visibleZoomPictures();
        EXPECT_TRUE(hasPicture(shown, row.upper == 1 ? "Input_X1" : "Input_X0"));
        EXPECT_TRUE(hasPicture(shown, row.lower == 1 ? "Input_Y1" : "Input_Y0"));
    }
}

// ---------------------------------------------------------------------------
// Wire colours

TEST(WireColours, OperandAndGateWires)
{
    Window w;
    w.enter(u"0", u"0");
    for (int n = 1; n <= model::LastNet; ++n)
        EXPECT_EQ(wireError(w.form, n, contains(OperandNets, n) ? layout::DarkPurple : layout::Red),
                  "");

    w.calculate();
    for (int n = 1; n <= model::LastNet; ++n) {
        Colour expected = layout::WindowText;
        if (contains(OperandNets, n))
            expected = layout::DarkPurple;
        else if (contains(NotOutputNets, n))
            expected = layout::Red;
        EXPECT_EQ(wireError(w.form, n, expected), "");
    }

    // An operand changed afterwards recolours only its own four groups.
    const Snapshot calculated(w.form);
    w.type(0, u"\b7");
    for (int n : {1, 7, 24})
        EXPECT_EQ(wireError(w.form, n, layout::Red), "");
    EXPECT_EQ(wireError(w.form, 41, layout::DarkPurple), "");
    const Snapshot now(w.form);
    Snapshot expected = calculated;
    for (int n : Operands[0].nets)
        expected.adoptNet(now, n);
    EXPECT_EQ(now.segments, expected.segments);
}

// ---------------------------------------------------------------------------
// The change record

std::vector<std::string> shapeNames(const std::vector<int> &shapes)
{
    std::vector<std::string> names;
    for (int s : shapes)
        names.emplace_back(layout::Shapes[std::size_t(s)].name);
    return names;
}

std::vector<std::string> pictureNames(const std::vector<int> &pictures)
{
    std::vector<std::string> names;
    for (int p : pictures)
        names.emplace_back(layout::Pictures[std::size_t(p)].name);
    return names;
}

TEST(Changes, LoadChangesTheDesignState)
{
    FakeWindowSystem system;
    form::MainForm f(system);
    EXPECT_TRUE(f.takeChanges().empty());
    f.Form_Load();
    const form::Changes load = f.takeChanges();
    EXPECT_EQ(load.buttons, (std::vector<int>{Command2, Command3}));
    // The zoom panel's frame and every ring.
    EXPECT_EQ(load.shapes.size(), std::size_t(1 + layout::CircleCount));
    EXPECT_EQ(shapeNames(load.shapes).front(), "Zoom_Focus");
    EXPECT_EQ(load.pictures.size(), layout::Pictures.size() - layout::GateIconCount);
    EXPECT_TRUE(load.captions.empty());
    EXPECT_TRUE(load.colours.empty());
    EXPECT_TRUE(load.segments.empty());
    EXPECT_FALSE(load.sentence);
    EXPECT_TRUE(f.takeChanges().empty());
}

TEST(Changes, AReplayChangesOnlyTheRingsThatMoved)
{
    Window w;
    w.form.takeChanges();
    w.enter(u"5", u"3");
    w.form.takeChanges();

    w.next();
    form::Changes c = w.form.takeChanges();
    EXPECT_EQ(shapeNames(c.shapes), (Strings{"CC001"}));
    w.next();
    c = w.form.takeChanges();
    EXPECT_EQ(shapeNames(c.shapes), (Strings{"CC001", "CC002"}));
    w.calculate();
    c = w.form.takeChanges();
    EXPECT_EQ(shapeNames(c.shapes), (Strings{"CC002", "CC048"}));
    // From step 2 (the AND of 1 and 1) to step 49 (the OR of 0 and 0) every
    // picture of the panel but the NOT ones changes, each once.
    EXPECT_EQ(pictureNames(c.pictures), (Strings{"Input_X0", "Input_X1", "Input_Y0", "Input_Y1",
                                                 "And_Gate", "Or_Gate", "Output_0", "Output_1"}));
    EXPECT_TRUE(c.sentence);

    // The same calculation again changes nothing on the screen, yet it is a
    // press to be spoken.
    w.calculate();
    c = w.form.takeChanges();
    EXPECT_TRUE(c.shapes.empty());
    EXPECT_TRUE(c.pictures.empty());
    EXPECT_TRUE(c.segments.empty());
    EXPECT_TRUE(c.captions.empty());
    EXPECT_TRUE(c.colours.empty());
    EXPECT_TRUE(c.sentence);
}

TEST(Changes, OperandEntryListsItsBoxesAndWires)
{
    Window w;
    w.form.takeChanges();
    w.type(0, u"5");
    const form::Changes c = w.form.takeChanges();
    // 4 entry boxes, 16 stage boxes and 4 decimal labels; the stage boxes
    // coloured; of the input wires only those of bits 1 and 3 (nets 7 and
    // 41), which turn dark purple: the others stay red as designed.
    EXPECT_EQ(c.captions.size(), 24u);
    EXPECT_EQ(c.colours.size(), 16u);
    EXPECT_EQ(c.segments.size(),
              std::size_t(layout::wireGroup(7).count + layout::wireGroup(41).count));
    EXPECT_TRUE(c.buttons.empty()); // next stays disabled: Text2 is empty
    EXPECT_FALSE(c.sentence);

    // A text that gives the same bits repaints only the decimal labels.
    w.setText(0, u"05");
    const form::Changes same = w.form.takeChanges();
    EXPECT_EQ(same.captions.size(), 4u);
    EXPECT_TRUE(same.colours.empty());
    EXPECT_TRUE(same.segments.empty());

    w.type(1, u"3");
    EXPECT_EQ(w.form.takeChanges().buttons, (std::vector<int>{Command3}));
}

// ---------------------------------------------------------------------------
// What a screen reader is told

TEST(Sentence, EachPressSaysWhatItShowed)
{
    Window w;
    EXPECT_EQ(w.sentence(), "");
    struct Row {
        const char *press;
        void (*act)(Window &);
        std::string said;
    };
    const Row rows[] = {
        {"Page Down before any number", [](Window &w) { w.form.keyPageDown(); },
         "กรอกตัวเลขให้ครบทั้งสองช่องก่อน"},
        {"Page Down with one number", [](Window &w) { w.type(0, u"1"), w.form.keyPageDown(); },
         "กรอกตัวเลขให้ครบทั้งสองช่องก่อน"},
        {"Page Up before the first step", [](Window &w) { w.type(1, u"0"), w.form.keyPageUp(); },
         "กดปุ่มลำดับที่ผ่านมาไม่ได้"},
        // Step 1 is the OR of a0 = 1 and b0 = 0.
        {"next to 1", [](Window &w) { w.next(); }, "ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 0 ได้ 1"},
        {"previous to 0", [](Window &w) { w.previous(); }, "ลำดับที่ 0 ยังไม่ถึงเกตแรก"},
        {"Page Up at 0", [](Window &w) { w.form.keyPageUp(); }, "กดปุ่มลำดับที่ผ่านมาไม่ได้"},
        {"Page Down to 1", [](Window &w) { w.form.keyPageDown(); },
         "ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 0 ได้ 1"},
        // Step 2 writes the carry into bit 1, a0 AND b0.
        {"next to 2", [](Window &w) { w.next(); },
         "ลำดับที่ 2 ส่วนของบิต 0 เกตแอนด์ รับ 1 กับ 0 ตัวทดไปบิต 1 คือ 0"},
        {"next to 3", [](Window &w) { w.next(); }, "ลำดับที่ 3 ส่วนของบิต 0 เกตน็อต รับ 0 ได้ 1"},
        {"next to 4", [](Window &w) { w.next(); },
         "ลำดับที่ 4 ส่วนของบิต 0 เกตแอนด์ รับ 1 กับ 1 ผลบวกบิต 0 คือ 1"},
        // Calculate leaves the counter at 4: it speaks of no step.
        {"calculate", [](Window &w) { w.calculate(); }, "คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 1"},
        {"next to 5 after calculate", [](Window &w) { w.next(); },
         "ลำดับที่ 5 ส่วนของบิต 1 เกตแอนด์ รับ 0 กับ 0 ได้ 0"},
    };
    for (const Row &row : rows) {
        row.act(w);
        EXPECT_EQ(w.sentence(), row.said) << row.press;
        EXPECT_TRUE(w.form.takeChanges().sentence) << row.press;
    }
}

TEST(Sentence, AKeyThatChangesNothingSaysWhyAndChangesNothingElse)
{
    Window w;
    w.enter(u"9", u"8");
    for (int n = 1; n <= 49; ++n)
        w.next();
    // 9 + 8 = 17: the carry out of bit 3 is 1.
    EXPECT_EQ(w.sentence(), "ลำดับที่ 49 ส่วนของบิต 3 เกตออร์ รับ 0 กับ 1 ตัวทดออกจากบิต 3 คือ 1 "
                            "ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 17");
    w.form.takeChanges();
    const Snapshot before(w.form);
    w.form.keyPageDown();
    EXPECT_EQ(w.sentence(), "ไล่ครบทุกเกตแล้ว กดปุ่มลำดับต่อไปไม่ได้");
    form::Changes c = w.form.takeChanges();
    EXPECT_TRUE(c.sentence);
    c.sentence = false;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(difference(before, Snapshot(w.form)), "");
    EXPECT_EQ(w.step(), 49);

    // Back at 48 next stays disabled, and Page Down says so again.
    w.previous();
    EXPECT_EQ(w.sentence(), "ลำดับที่ 48 ส่วนของบิต 3 เกตออร์ รับ 0 กับ 1 ได้ 1");
    w.form.keyPageDown();
    EXPECT_EQ(w.sentence(), "ไล่ครบทุกเกตแล้ว กดปุ่มลำดับต่อไปไม่ได้");

    // Emptying a box: Page Down asks for both numbers.
    w.setText(1, u"");
    w.form.keyPageDown();
    EXPECT_EQ(w.sentence(), "กรอกตัวเลขให้ครบทั้งสองช่องก่อน");
}

TEST(Sentence, PastTheLastGateTheCounterAndTheAnswer)
{
    Window w;
    w.enter(u"9", u"8");
    for (int n = 1; n <= 49; ++n)
        w.next();
    // A change of a box enables next again; the counter counts on past 49,
    // and every press replays all the gates and the answer.
    w.type(1, u"\b7");
    w.next();
    EXPECT_EQ(w.step(), 50);
    EXPECT_EQ(w.sentence(), "ลำดับที่ 50 ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 16");
    // Back to 49 replays the gates but not the answer. For 9 + 7 the carry
    // out comes from the carry into bit 3 and a3, both 1.
    w.previous();
    EXPECT_EQ(w.sentence(), "ลำดับที่ 49 ส่วนของบิต 3 เกตออร์ รับ 1 กับ 0 ตัวทดออกจากบิต 3 คือ 1");
}

// For every operand pair and every one of the 49 steps, the sentence names
// the step, its bit, its gate and the values the gate read and wrote, and
// says by its role each output that is a bit of the sum or a carry, with
// the value that arithmetic gives that bit.
TEST(Sentence, EveryStepNamesItsGateAndTheRoleOfItsOutput)
{
    // The outputs that are a bit of the sum or a carry, by net.
    struct Role {
        int net;
        const char *said;
        int (*value)(int a, int b);
    };
    const Role roles[] = {
        {6, "ผลบวกบิต 0", [](int a, int b) { return (a + b) & 1; }},
        {18, "ผลบวกบิต 1", [](int a, int b) { return (a + b) >> 1 & 1; }},
        {34, "ผลบวกบิต 2", [](int a, int b) { return (a + b) >> 2 & 1; }},
        {57, "ผลบวกบิต 3", [](int a, int b) { return (a + b) >> 3 & 1; }},
        {3, "ตัวทดไปบิต 1", [](int a, int b) { return ((a & 1) + (b & 1)) >> 1; }},
        {23, "ตัวทดไปบิต 2", [](int a, int b) { return ((a & 3) + (b & 3)) >> 2; }},
        {40, "ตัวทดไปบิต 3", [](int a, int b) { return ((a & 7) + (b & 7)) >> 3; }},
        {52, "ตัวทดออกจากบิต 3", [](int a, int b) { return (a + b) >> 4; }},
    };
    const char *gateNames[] = {"เกตแอนด์", "เกตออร์", "เกตน็อต"};
    int rolesSaid = 0;
    for (int a = 0; a <= 15; ++a) {
        for (int b = 0; b <= 15; ++b) {
            Window w;
            w.enter(form::utf16(std::to_string(a)), form::utf16(std::to_string(b)));
            for (const model::Gate_Step &row : model::Netlist) {
                w.next();
                SCOPED_TRACE(testing::Message() << a << " + " << b << ", step " << row.step);
                const int stageBit = row.step <= 4 ? 0 : (row.step - 5) / 15 + 1;
                std::string said = "ลำดับที่ " + std::to_string(row.step) + " ส่วนของบิต " +
                                   std::to_string(stageBit) + " " + gateNames[int(row.gate)] +
                                   " รับ " + std::to_string(w.net(row.input1));
                if (row.gate != model::GateKind::Not)
                    said += " กับ " + std::to_string(w.net(row.input2));
                const Role *role = nullptr;
                for (const Role &r : roles)
                    if (r.net == row.output)
                        role = &r;
                if (role) {
                    ++rolesSaid;
                    said +=
                        std::string(" ") + role->said + " คือ " + std::to_string(role->value(a, b));
                } else {
                    said += " ได้ " + std::to_string(w.net(row.output));
                }
                if (row.step == model::GateCount)
                    said += " ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ " + std::to_string(a + b);
                ASSERT_EQ(w.sentence(), said);
            }
        }
    }
    EXPECT_EQ(rolesSaid, 256 * 8);
}

// The text of each wire for a reader agrees with its colour: red is 1 only
// once something has written the net, dark purple an operand bit of 0,
// black a gate output of 0.
TEST(WireValues, WhatAReaderHearsAgreesWithTheColour)
{
    using form::WireState;
    const auto check = [](const Window &w, const char *when) {
        for (int net = 1; net <= layout::NetCount; ++net) {
            const layout::Colour colour = w.form.segmentColour(layout::firstSegment(net));
            const WireState state = w.form.wireState(net);
            switch (state) {
            case WireState::NoValueYet:
            case WireState::One:
                EXPECT_EQ(colour, layout::Red) << when << ", net " << net;
                break;
            case WireState::ZeroOperand:
                EXPECT_EQ(colour, layout::DarkPurple) << when << ", net " << net;
                break;
            case WireState::ZeroGateOutput:
                EXPECT_EQ(colour, layout::WindowText) << when << ", net " << net;
                break;
            }
            if (state != WireState::NoValueYet) {
                EXPECT_EQ(state == WireState::One, w.net(net) == 1) << when << ", net " << net;
            }
        }
    };
    Window w;
    for (int net = 1; net <= layout::NetCount; ++net)
        EXPECT_EQ(w.form.wireValueText(net), "ยังไม่มีค่า เป็นสีแดงตั้งแต่เปิดโปรแกรม") << net;
    check(w, "start");
    w.type(0, u"5");
    check(w, "5 typed");
    // Bit 0 of 5 is 1 and bit 1 is 0; the second number's wires and every
    // gate output have no value yet.
    EXPECT_EQ(w.form.wireValueText(1), "ค่า 1 สีแดง");
    EXPECT_EQ(w.form.wireValueText(7), "ค่า 0 สีม่วงเข้ม");
    EXPECT_EQ(w.form.wireState(2), WireState::NoValueYet);
    EXPECT_EQ(w.form.wireState(4), WireState::NoValueYet);
    w.type(1, u"3");
    for (int n = 0; n < 3; ++n)
        w.next();
    check(w, "step 3");
    // Step 1 wrote net 4 (5 OR 3 in bit 0 is 1), step 2 net 3 (1 AND 1).
    EXPECT_EQ(w.form.wireValueText(4), "ค่า 1 สีแดง");
    EXPECT_EQ(w.form.wireValueText(5), "ค่า 0 สีดำ");
    EXPECT_EQ(w.form.wireState(6), WireState::NoValueYet);
    w.calculate();
    check(w, "calculate");
    // New numbers, and back to an early step: the later wires keep the
    // values of the calculation, and say so.
    w.setText(0, u"0");
    w.setText(1, u"0");
    w.previous();
    w.previous();
    check(w, "0 + 0 at step 1");
    EXPECT_EQ(w.form.wireValueText(34), "ค่า 0 สีดำ");  // 5 + 3 = 8: s2 is 0
    EXPECT_EQ(w.form.wireValueText(57), "ค่า 1 สีแดง"); // s3 of 8 is still shown
    EXPECT_EQ(w.form.wireValueText(4), "ค่า 0 สีดำ");   // replayed for 0 + 0
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        switch (random() % 5) {
        case 0:
            w.setText(int(random() % 2), form::utf16(std::to_string(random() % 20)));
            break;
        case 1:
            w.calculate();
            break;
        case 2:
            w.previous();
            break;
        default:
            w.next();
            break;
        }
        check(w, "random walk");
    }
}

} // namespace
