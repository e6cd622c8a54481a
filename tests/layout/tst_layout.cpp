/*
 * Checks the constant tables that place the window's labels, shapes, wires, pictures and widgets,
 * in twips, against expected values written out by hand, and checks the conversion of wires to
 * device pixels. Small look-up helpers turn a control's name and index into a pointer to its table
 * record, or null, and boxOf brings records of different types to one Box for comparing. Some
 * tests pin single positions. Others check relations between tables: a circle around its icon, a
 * wire end on a box, stages 3 and 4 as shifted copies of stage 2. The tests share read-only tables
 * and do not depend on their order.
 */
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace layout;

// Builds the name shown in failure messages. A negative index stands for a single control and
// leaves the name bare, so "Answer" with -1 stays "Answer", while "PriDigi" with 3 becomes
// "PriDigi(3)".
std::string controlName(std::string_view name, int index)
{
    std::string text(name);
    if (index >= 0) {
        text += '(';
        text += std::to_string(index);
        text += ')';
    }
    return text;
}

// The pointer refers into the Labels table itself, so nothing is copied or owned. A failed look-up
// gives null, which callers must check before they dereference. The default index -1 asks for a
// single label and does not match an element of an array: "Label49" without an index is a miss,
// although Label49(0) exists.
const LabelSpec *labelSpec(std::string_view name, int index = -1)
{
    const int at = findLabel(name, index);
    return at < 0 ? nullptr : &Labels[std::size_t(at)];
}

// Works as labelSpec does, on the Pictures table. The index matters here because stages 3 and 4
// share names: Picture34(0) and Picture34(1) are two icons, while "oR" is a single picture and is
// found with -1.
const PictureSpec *pictureSpec(std::string_view name, int index = -1)
{
    const int at = findPicture(name, index);
    return at < 0 ? nullptr : &Pictures[std::size_t(at)];
}

const ShapeSpec *shapeSpec(std::string_view name)
{
    const int at = findShape(name);
    return at < 0 ? nullptr : &Shapes[std::size_t(at)];
}

const WidgetSpec *widgetSpec(std::string_view name)
{
    const int at = findWidget(name);
    return at < 0 ? nullptr : &Widgets[std::size_t(at)];
}

/// Element index of wire group LineN; -1 for a single line.
const SegmentSpec *segment(int net, int index)
{
    // The segments of one net lie next to each other in Segments, so an element is the net's first
    // position plus its offset. An unknown net has first position -1 and count 0, and both it and
    // an offset past the group's end must be refused before the table is indexed.
    const int first = firstSegment(net);
    // An index of -1 is read as offset 0, so -1 and 0 give the same record. Callers who care which
    // of the two the table holds must compare the record's own index as well.
    const int offset = index < 0 ? 0 : index;
    if (first < 0 || offset >= segmentCount(net))
        return nullptr;
    return &Segments[std::size_t(first + offset)];
}

// Returns a copy of the net's segments. The net must exist: unlike segment(), this does not test
// for the -1 that firstSegment gives for an unknown net, and an iterator before begin() is not
// valid.
std::vector<SegmentSpec> group(int net)
{
    const auto first = Segments.begin() + firstSegment(net);
    return {first, first + segmentCount(net)};
}

// A picture's size is taken from its asset in pixels and scaled to twips, since the window's
// positions are in twips. Arrow0 is 99 pixels wide, which at 15 twips a pixel gives the 1485
// expected of Input_X0.
int pictureWidth(const PictureSpec &p)
{
    return assetSpec(p.asset).width * TwipsPerPixel;
}

int pictureHeight(const PictureSpec &p)
{
    return assetSpec(p.asset).height * TwipsPerPixel;
}

// A common form for the rectangles of labels, shapes, widgets and pictures, in twips. The
// defaulted comparison lets one EXPECT_EQ check all four numbers at once.
struct Box {
    int left, top, width, height;
    bool operator==(const Box &) const = default;
};

Box boxOf(const LabelSpec &l)
{
    return {l.left, l.top, l.width, l.height};
}
Box boxOf(const ShapeSpec &s)
{
    return {s.left, s.top, s.width, s.height};
}
Box boxOf(const WidgetSpec &w)
{
    return {w.left, w.top, w.width, w.height};
}
Box boxOf(const PictureSpec &p)
{
    return {p.left, p.top, pictureWidth(p), pictureHeight(p)};
}

// GoogleTest uses this operator to print a Box when a comparison fails. Without it the message
// would show raw bytes. The box {7305, 255, 1095, 270} prints as "7305,255 1095x270".
std::ostream &operator<<(std::ostream &out, const Box &b)
{
    return out << b.left << ',' << b.top << ' ' << b.width << 'x' << b.height;
}

// Edges may coincide, so a box contains itself. For CC001 around Picture2 the test is 1980 <= 2100
// and 2325 <= 2445 across, then 540 <= 645 and 855 <= 945 down.
bool contains(const Box &outer, const Box &inner)
{
    return outer.left <= inner.left && inner.left + inner.width <= outer.left + outer.width &&
           outer.top <= inner.top && inner.top + inner.height <= outer.top + outer.height;
}

// ---------------------------------------------------------------------------
// Assets

TEST(Assets, NamesAndPixelSizes)
{
    struct Row {
        Asset asset;
        std::string_view name;
        int width, height;
    };
    // Sizes here are in pixels, unlike the positions in the other tests. The boxes of pictures are
    // computed from them, so a changed asset size also shows up in the tests of picture places and
    // of circles around icons.
    const Row rows[] = {
        {Asset::AndIcon, "and_icon", 15, 13},
        {Asset::OrIcon, "or_icon", 15, 14},
        {Asset::NotIcon, "not_icon", 17, 13},
        {Asset::AndLarge, "and_large", 104, 88},
        {Asset::OrLarge, "or_large", 106, 94},
        {Asset::NotLarge, "not_large", 110, 91},
        {Asset::Arrow0, "arrow_0", 99, 45},
        {Asset::Arrow1, "arrow_1", 100, 46},
        {Asset::WindowIcon, "window_icon", 32, 32},
        {Asset::CreditsPhoto, "credits_photo", 106, 121},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const AssetSpec &a = assetSpec(row.asset);
        // The record names the asset it belongs to. Comparing that with the asset asked for
        // catches a look-up that hands back a neighbour's record, even where the two have the same
        // size.
        EXPECT_EQ(a.asset, row.asset);
        EXPECT_EQ(a.name, row.name);
        EXPECT_EQ(a.width, row.width);
        EXPECT_EQ(a.height, row.height);
    }
}

// ---------------------------------------------------------------------------
// Labels

TEST(Labels, PlacesAndSizes)
{
    struct Row {
        std::string_view name;
        int index;
        Box box;
    };
    // A selection of labels, not the whole table. Labels without a row here are still covered by
    // the tests of their kind, and an index of -1 marks a single control.
    const Row rows[] = {
        // operand entry area
        {"Label49", 0, {7305, 255, 1095, 270}},
        {"PriDigi", 3, {6525, 570, 240, 330}},
        {"PriDigi", 1, {7035, 570, 240, 330}},
        {"PriDigi", 0, {7290, 570, 255, 330}},
        {"Label49", 2, {7485, 735, 300, 270}},
        {"SecDigi", 3, {6540, 975, 240, 330}},
        {"SecDigi", 0, {7305, 975, 240, 330}},
        {"Ans_Digi", 3, {6555, 1470, 240, 330}},
        {"Ans_Digi", 0, {7320, 1470, 240, 330}},
        {"Answer", -1, {7875, 1380, 495, 435}},
        // result row
        {"Result", 3, {4875, 6285, 255, 330}},
        {"Result", 2, {5145, 6285, 255, 330}},
        {"Result", 0, {5685, 6285, 255, 330}},
        {"Label1", -1, {6000, 6255, 480, 420}},
        // step counter
        {"Label2", -1, {6465, 2130, 825, 315}},
        {"Order", -1, {7275, 2160, 825, 315}},
        // credit line
        {"Label3", -1, {90, 7290, 4215, 405}},
        {"Label4", -1, {7200, 7440, 2415, 255}},
        // panels and shadows
        {"Label10", 0, {1590, 150, 3060, 1515}},
        {"Label10", 1, {1635, 195, 3060, 1515}},
        {"Label11", 0, {1575, 1800, 3060, 1590}},
        {"Label11", 1, {1620, 1830, 3060, 1590}},
        {"Label30", 0, {1590, 3510, 3060, 1590}},
        {"Label30", 2, {1635, 3555, 3060, 1590}},
        {"Label30", 1, {1605, 5235, 3060, 1590}},
        {"Label30", 3, {1650, 5280, 3060, 1590}},
        // block areas
        {"Label6", -1, {1950, 645, 1260, 600}},
        {"Label8", -1, {3300, 2265, 1260, 600}},
        {"Label9", -1, {1950, 2625, 1260, 645}},
        {"Label27", 0, {1965, 3600, 1260, 600}},
        {"Label29", 1, {1980, 6075, 1260, 645}},
        // bit boxes of the stages
        {"PrimaryGate1", 0, {1335, 345, 240, 330}},
        {"SecondaryGate1", 3, {585, 1200, 240, 330}},
        {"PrimaryGate2", 1, {1065, 1995, 240, 330}},
        {"SecondaryGate2", 2, {810, 2640, 240, 330}},
        {"PrimaryGate3", 2, {825, 3720, 240, 330}},
        {"SecondaryGate3", 0, {1335, 4365, 240, 330}},
        {"PrimaryGate4", 3, {585, 5445, 240, 330}},
        {"SecondaryGate4", 0, {1380, 6090, 240, 330}},
        {"SecondaryGate4", 2, {870, 6090, 240, 330}},
        {"SecondaryGate4", 3, {600, 6090, 255, 330}},
        // decimal boxes
        {"PriDec", 0, {195, 330, 375, 390}},
        {"SecDec", 0, {195, 1155, 375, 390}},
        {"PriDec", 1, {180, 1965, 375, 390}},
        {"SecDec", 1, {180, 2610, 375, 390}},
        {"SecDec", 2, {195, 4335, 375, 390}},
        {"PriDec", 3, {195, 5415, 375, 390}},
        {"SecDec", 3, {195, 6045, 375, 390}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(controlName(row.name, row.index));
        const LabelSpec *l = labelSpec(row.name, row.index);
        // A missing label ends the whole test here, because the next line dereferences the
        // pointer. The rows after it are then not checked until the missing one is found again.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(boxOf(*l), row.box);
    }
}

// The arrays whose elements 0 to 3 each show one bit. Several tests use this set, either to pick
// labels out of the table or to walk the arrays by name, so a new array of bit boxes has to be
// added here and the expected count of boxes raised with it.
const std::set<std::string_view> BitBoxArrays{
    "PriDigi",        "SecDigi",        "Ans_Digi",       "Result",
    "PrimaryGate1",   "PrimaryGate2",   "PrimaryGate3",   "PrimaryGate4",
    "SecondaryGate1", "SecondaryGate2", "SecondaryGate3", "SecondaryGate4",
};

// Walks the Labels table itself rather than looking names up, so that every element carrying one
// of these names is examined, including one that no other test mentions.
TEST(Labels, BitBoxesAreBorderedBoldAndCentred)
{
    int boxes = 0;
    for (const LabelSpec &l : Labels) {
        if (!BitBoxArrays.contains(l.name))
            continue;
        SCOPED_TRACE(controlName(l.name, l.index));
        ++boxes;
        EXPECT_GE(l.index, 0);
        EXPECT_LE(l.index, 3);
        // Three cases are one pixel wider than the rest, 255 twips or 17 pixels against 240 or 16:
        // all the Result boxes, PriDigi(0) and SecondaryGate4(3).
        const bool wide = l.name == "Result" || (l.name == "PriDigi" && l.index == 0) ||
                          (l.name == "SecondaryGate4" && l.index == 3);
        EXPECT_EQ(l.width, wide ? 255 : 240);
        EXPECT_EQ(l.height, 330);
        // Result boxes begin with an empty caption and the other bit boxes with a single space.
        // The two differ as strings, so a caption tidied to "" in the other arrays fails here.
        EXPECT_EQ(l.caption, l.name == "Result" ? "" : " ");
        EXPECT_TRUE(l.border);
        EXPECT_FALSE(l.transparent);
        EXPECT_EQ(l.back, WindowBackground);
        EXPECT_EQ(l.fore, WindowText);
        EXPECT_EQ(l.align, Align::Centre);
        EXPECT_EQ(l.font, FontKind::Bold12);
        EXPECT_EQ(l.layer, Layer::Other);
    }
    // Twelve arrays of four elements make 48 boxes. Without this count the loop would pass even if
    // an array were missing from the table, since it checks only the labels it meets.
    EXPECT_EQ(boxes, 12 * 4);
}

TEST(Labels, DecimalBoxesHaveNoBorder)
{
    for (std::string_view name : {"PriDec", "SecDec"}) {
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(controlName(name, index));
            const LabelSpec *l = labelSpec(name, index);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->width, 375);
            EXPECT_EQ(l->height, 390);
            EXPECT_EQ(l->caption, " ");
            EXPECT_FALSE(l->border);
            EXPECT_FALSE(l->transparent);
            EXPECT_EQ(l->back, WindowBackground);
            EXPECT_EQ(l->fore, WindowText);
            EXPECT_EQ(l->align, Align::Centre);
            EXPECT_EQ(l->font, FontKind::Regular14);
        }
    }
    // Elements run from 0 to 3, so the next index must be a miss. An added fifth decimal box would
    // otherwise escape the loop above, which stops at 3.
    EXPECT_EQ(labelSpec("PriDec", 4), nullptr);
}

// One coloured area of the window background: a panel, its shadow or a block. The layer is part of
// the expectation because areas overlap, as a panel and its shadow do.
struct AreaRow {
    std::string_view name;
    int index;
    Layer layer;
    Colour colour;
};

// Used twice: for the looks of the areas, and as part of the list of known labels in
// EveryLabelIsOfAKnownKind. Label30 mixes kinds within one array: elements 0 and 1 are panels, 2
// and 3 shadows.
const AreaRow AreaRows[] = {
    {"Label10", 1, Layer::Shadow, LightGrey}, {"Label11", 1, Layer::Shadow, LightGrey},
    {"Label30", 2, Layer::Shadow, LightGrey}, {"Label30", 3, Layer::Shadow, LightGrey},
    {"Label10", 0, Layer::Panel, Green},      {"Label11", 0, Layer::Panel, Green},
    {"Label30", 0, Layer::Panel, Green},      {"Label30", 1, Layer::Panel, Green},
    {"Label6", -1, Layer::Block, White},      {"Label7", -1, Layer::Block, White},
    {"Label8", -1, Layer::Block, White},      {"Label9", -1, Layer::Block, White},
    {"Label27", 0, Layer::Block, White},      {"Label28", 0, Layer::Block, White},
    {"Label29", 0, Layer::Block, White},      {"Label27", 1, Layer::Block, White},
    {"Label28", 1, Layer::Block, White},      {"Label29", 1, Layer::Block, White},
};

TEST(Labels, PanelsShadowsAndBlocksAreOpaqueAreasOfTheirLayer)
{
    for (const AreaRow &row : AreaRows) {
        SCOPED_TRACE(controlName(row.name, row.index));
        const LabelSpec *l = labelSpec(row.name, row.index);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->layer, row.layer);
        EXPECT_EQ(l->back, row.colour);
        EXPECT_FALSE(l->transparent);
        EXPECT_FALSE(l->border);
        EXPECT_EQ(l->caption, "");
        // The width follows from the layer: blocks are 1260 twips or 84 pixels wide, panels and
        // shadows 3060 or 204. Heights differ within a layer, 1515 and 1590 for panels for
        // example, so they are left to the test of places.
        EXPECT_EQ(l->width, row.layer == Layer::Block ? 1260 : 3060);
    }
}

// One label that carries text, or is later filled with it, with its expected look. The background
// is optional because a transparent label's back colour is not checked.
struct TextRow {
    std::string_view name;
    int index;
    std::string_view caption;
    bool transparent;
    std::optional<Colour> back; ///< where opaque
    Align align;
    FontKind font;
};

// The caption of Label3 is joined at compile time from string literals around
// ADDER_SIM_SHORT_VERSION, so the macro has to be a string literal. The expected text follows the
// version and needs no edit when it changes.
const TextRow TextRows[] = {
    {"Label49", 0, "กรอกตัวเลข", true, {}, Align::Left, FontKind::Regular12},
    {"Label49", 2, "+", true, {}, Align::Left, FontKind::Regular18},
    {"Answer", -1, "", true, {}, Align::Left, FontKind::Regular18},
    {"Label1", -1, "", false, WindowBackground, Align::Centre, FontKind::Bold12},
    {"Label2", -1, "ลำดับที่ :", true, {}, Align::Left, FontKind::Regular12},
    {"Order", -1, " ", true, {}, Align::Left, FontKind::Regular12},
    {"Label3", -1, "โปรแกรมจำลองวงจรบวกเลข 4 บิต รุ่น " ADDER_SIM_SHORT_VERSION " โดยทีม adder-sim",
     false, White, Align::Left, FontKind::Default},
    {"Label4", -1, "เกี่ยวกับผู้จัดทำ :", true, {}, Align::Centre, FontKind::Default},
};

TEST(Labels, TextLabelsCaptionsAndLooks)
{
    for (const TextRow &row : TextRows) {
        SCOPED_TRACE(controlName(row.name, row.index));
        const LabelSpec *l = labelSpec(row.name, row.index);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption, row.caption);
        EXPECT_EQ(l->transparent, row.transparent);
        if (!row.transparent) {
            // An opaque row without a background colour is a mistake in the table above. Stopping
            // here keeps the next line from reading an empty optional.
            ASSERT_TRUE(row.back);
            EXPECT_EQ(l->back, *row.back);
        }
        EXPECT_EQ(l->fore, WindowText);
        EXPECT_FALSE(l->border);
        EXPECT_EQ(l->align, row.align);
        EXPECT_EQ(l->font, row.font);
        EXPECT_EQ(l->layer, Layer::Other);
    }
}

TEST(Labels, EveryLabelIsOfAKnownKind)
{
    // Pairs of name and index, because a name alone is too coarse: Label49 is known as elements 0
    // and 2, and an element 1 added to the layout must still be reported.
    std::set<std::pair<std::string_view, int>> known;
    for (const AreaRow &row : AreaRows)
        known.emplace(row.name, row.index);
    for (const TextRow &row : TextRows)
        known.emplace(row.name, row.index);
    for (const LabelSpec &l : Labels) {
        // Bit boxes and decimal boxes are recognised by name alone. Their indexes are limited by
        // their own tests, so they need no rows in the two lists.
        if (BitBoxArrays.contains(l.name) || l.name == "PriDec" || l.name == "SecDec")
            continue;
        // This is where a label newly added to the layout fails first. It needs a row in AreaRows
        // or TextRows, which then also checks its look.
        EXPECT_TRUE(known.contains({l.name, l.index})) << controlName(l.name, l.index);
    }
}

TEST(Labels, EachShadowLiesDownRightOfItsPanel)
{
    struct Row {
        std::string_view name;
        // Both numbers are elements of the same label array. The pairing is not a fixed step: in
        // Label10 element 1 is the shadow of 0, but in Label30 element 2 belongs to 0 and 3 to 1.
        int panel, shadow;
    };
    const Row rows[] = {{"Label10", 0, 1}, {"Label11", 0, 1}, {"Label30", 0, 2}, {"Label30", 1, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(controlName(row.name, row.panel));
        const LabelSpec *panel = labelSpec(row.name, row.panel);
        const LabelSpec *shadow = labelSpec(row.name, row.shadow);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(shadow, nullptr);
        EXPECT_GT(shadow->left, panel->left);
        EXPECT_GT(shadow->top, panel->top);
        // The offset may be at most 45 twips, 3 pixels, and need not be equal both ways. Label11
        // moves from 1575 to 1620 across, which is 45, and from 1800 to 1830 down, which is 30.
        EXPECT_LE(shadow->left - panel->left, 45);
        EXPECT_LE(shadow->top - panel->top, 45);
        EXPECT_EQ(shadow->width, panel->width);
        EXPECT_EQ(shadow->height, panel->height);
    }
}

TEST(Labels, BlockAreasOfStages3And4RepeatStage2WithTheIconShift)
{
    // Stage 2 has single labels, while stages 3 and 4 share arrays in which element 0 belongs to
    // stage 3 and element 1 to stage 4.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"Label7", "Label27"}, {"Label8", "Label28"}, {"Label9", "Label29"}};
    for (const auto &[stage2Name, repeatName] : rows) {
        SCOPED_TRACE(stage2Name);
        const LabelSpec *stage2 = labelSpec(stage2Name);
        const LabelSpec *stage3 = labelSpec(repeatName, 0);
        const LabelSpec *stage4 = labelSpec(repeatName, 1);
        ASSERT_NE(stage2, nullptr);
        ASSERT_NE(stage3, nullptr);
        ASSERT_NE(stage4, nullptr);
        // Each further stage lies 1 pixel to the right and 115 pixels down, 15 and 1725 twips. For
        // stage 4 this doubles: Label9 at 1950, 2625 gives Label29(1) at 1980, 6075. The icons and
        // the wires between them use the same shift, so a stage has to be moved as a whole.
        EXPECT_EQ(boxOf(*stage3),
                  (Box{stage2->left + 15, stage2->top + 1725, stage2->width, stage2->height}));
        EXPECT_EQ(boxOf(*stage4),
                  (Box{stage2->left + 30, stage2->top + 3450, stage2->width, stage2->height}));
    }
}

TEST(Labels, BitRowsHaveElementZeroAtTheRight)
{
    for (std::string_view name : BitBoxArrays) {
        SCOPED_TRACE(name);
        for (int index = 0; index < 3; ++index) {
            const LabelSpec *lower = labelSpec(name, index);
            const LabelSpec *higher = labelSpec(name, index + 1);
            ASSERT_NE(lower, nullptr);
            ASSERT_NE(higher, nullptr);
            // The more significant bit must end before the less significant one begins, or the
            // boxes would overlap. PriDigi(1) ends at 7035 + 240 = 7275 and PriDigi(0) begins at
            // 7290. Comparing the neighbours 0-1, 1-2 and 2-3 settles the order of the whole row.
            EXPECT_LE(higher->left + higher->width, lower->left) << "element " << index + 1;
            EXPECT_EQ(higher->top, lower->top) << "element " << index + 1;
        }
        EXPECT_EQ(labelSpec(name, 4), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Shapes

TEST(Shapes, FramesAndZoomFocus)
{
    struct Row {
        std::string_view name;
        Box box;
        ShapeKind kind;
        Colour border;
        int borderWidth;
    };
    const Row rows[] = {
        {"Shape1", {6615, 1335, 1830, 60}, ShapeKind::Rectangle, WindowText, 2},
        {"Shape2", {6390, 180, 3075, 1755}, ShapeKind::Rectangle, DarkPurple, 1},
        {"Shape3", {4755, 6180, 1815, 540}, ShapeKind::Rectangle, WindowText, 1},
        {"Zoom_Focus", {5550, 2520, 5295, 2865}, ShapeKind::Ellipse, Magenta, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ShapeSpec *s = shapeSpec(row.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(boxOf(*s), row.box);
        EXPECT_EQ(s->kind, row.kind);
        EXPECT_EQ(s->border, row.border);
        EXPECT_EQ(s->borderWidth, row.borderWidth);
    }
}

TEST(Shapes, CirclePlacesAndSizes)
{
    struct Row {
        std::string_view name;
        Box box;
    };
    // A sample of circles with exact places. The test of circles around icons accepts any circle
    // large enough to hold its icon, so it would not notice a small shift that this one does.
    const Row rows[] = {
        {"CC001", {1980, 540, 465, 405}},  {"CC004", {2730, 600, 465, 405}},
        {"CC008", {2550, 2130, 465, 405}}, {"Circle_Loop", {2820, 1980, 465, 405}},
        {"CC013", {4140, 2340, 465, 405}}, {"CC014", {1950, 2550, 405, 315}},
        {"CC018", {2820, 2730, 405, 375}}, {"CC019", {1950, 3720, 405, 375}},
        {"CC031", {1980, 4740, 405, 315}}, {"CC033", {2850, 4440, 405, 375}},
        {"CC042", {3960, 6000, 405, 375}}, {"CC048", {2850, 6180, 405, 375}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ShapeSpec *s = shapeSpec(row.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(boxOf(*s), row.box);
    }
}

TEST(Shapes, EachCircleRingsItsGateIcon)
{
    struct Row {
        std::string_view circle;
        std::string_view picture;
        int index;
        Asset asset;
    };
    // The pairing has to be written out because the numbers do not run in step: CC010 rings
    // Picture13, and in stages 3 and 4 the picture numbers mostly fall as the circle numbers rise.
    // The loop circle of stage 2 has a name outside the CC series.
    const Row rows[] = {
        // stage 1 (bit 0)
        {"CC001", "Picture2", -1, Asset::OrIcon},
        {"CC002", "Picture3", -1, Asset::AndIcon},
        {"CC003", "Picture1", -1, Asset::NotIcon},
        {"CC004", "Picture4", -1, Asset::AndIcon},
        // stage 2 (bit 1)
        {"CC005", "Picture5", -1, Asset::AndIcon},
        {"CC006", "Picture6", -1, Asset::NotIcon},
        {"CC007", "Picture7", -1, Asset::AndIcon},
        {"CC008", "Picture8", -1, Asset::AndIcon},
        {"Circle_Loop", "Picture9", -1, Asset::OrIcon},
        {"CC009", "Picture10", -1, Asset::AndIcon},
        {"CC010", "Picture13", -1, Asset::NotIcon},
        {"CC011", "Picture11", -1, Asset::AndIcon},
        {"CC012", "Picture12", -1, Asset::AndIcon},
        {"CC013", "Picture14", -1, Asset::OrIcon},
        {"CC014", "Picture17", -1, Asset::AndIcon},
        {"CC015", "Picture18", -1, Asset::AndIcon},
        {"CC016", "Picture19", -1, Asset::AndIcon},
        {"CC017", "Picture16", -1, Asset::OrIcon},
        {"CC018", "Picture15", -1, Asset::OrIcon},
        // stage 3 (bit 2)
        {"CC019", "Picture34", 0, Asset::AndIcon},
        {"CC020", "Picture33", 0, Asset::NotIcon},
        {"CC021", "Picture32", 0, Asset::AndIcon},
        {"CC022", "Picture31", 0, Asset::AndIcon},
        {"CC023", "Picture30", 0, Asset::OrIcon},
        {"CC024", "Picture29", 0, Asset::AndIcon},
        {"CC025", "Picture26", 0, Asset::NotIcon},
        {"CC026", "Picture28", 0, Asset::AndIcon},
        {"CC027", "Picture27", 0, Asset::AndIcon},
        {"CC028", "Picture25", 0, Asset::OrIcon},
        {"CC029", "Picture22", 0, Asset::AndIcon},
        {"CC030", "Picture21", 0, Asset::AndIcon},
        {"CC031", "Picture20", 0, Asset::AndIcon},
        {"CC032", "Picture23", 0, Asset::OrIcon},
        {"CC033", "oR", -1, Asset::OrIcon},
        // stage 4 (bit 3)
        {"CC034", "Picture34", 1, Asset::AndIcon},
        {"CC035", "Picture33", 1, Asset::NotIcon},
        {"CC036", "Picture32", 1, Asset::AndIcon},
        {"CC037", "Picture31", 1, Asset::AndIcon},
        {"CC038", "Picture30", 1, Asset::OrIcon},
        {"CC039", "Picture29", 1, Asset::AndIcon},
        {"CC040", "Picture26", 1, Asset::NotIcon},
        {"CC041", "Picture28", 1, Asset::AndIcon},
        {"CC042", "Picture27", 1, Asset::AndIcon},
        {"CC043", "Picture25", 1, Asset::OrIcon},
        {"CC044", "Picture22", 1, Asset::AndIcon},
        {"CC045", "Picture21", 1, Asset::AndIcon},
        {"CC046", "Picture20", 1, Asset::AndIcon},
        {"CC047", "Picture23", 1, Asset::OrIcon},
        {"CC048", "Picture24", 1, Asset::OrIcon},
    };
    std::set<std::pair<std::string_view, int>> ringed;
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.circle) + " around " + controlName(row.picture, row.index));
        const ShapeSpec *c = shapeSpec(row.circle);
        const PictureSpec *p = pictureSpec(row.picture, row.index);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->asset, row.asset);
        // The icon must lie wholly within the circle's bounding box; the curve itself is not
        // considered. Both boxes go into the message, so a failure shows which edge is crossed.
        EXPECT_TRUE(contains(boxOf(*c), boxOf(*p))) << boxOf(*c) << " around " << boxOf(*p);
        ringed.emplace(row.picture, row.index);
    }
    // A set drops repeats, so an icon listed twice would leave its size below the number of rows.
    // The 4 + 15 + 15 + 15 = 49 rows must therefore name as many different icons as the layout
    // counts.
    EXPECT_EQ(ringed.size(), std::size_t(GateIconCount)); // no icon ringed twice
}

// ---------------------------------------------------------------------------
// Wires

TEST(Segments, EndPoints)
{
    // Every segment of every group against a transcription of the window's wire
    // table kept apart from the layout's own.
    struct Row {
        // The order of these fields is the order of the numbers in the included list, so the two
        // must change together. The ends are compared in order too: a segment with its ends
        // swapped fails here although it looks the same on the screen.
        int net, index;
        int x1, y1, x2, y2;
    };
    const Row rows[] = {
#include "segments_expected.inc"
    };
    // Equal counts alone would allow one segment to be listed twice and another left out. Together
    // with the check for repeats and the final loop over the layout, the list and the table must
    // match one to one.
    EXPECT_EQ(std::size(rows), Segments.size());
    std::set<std::pair<int, int>> listed;
    for (const Row &row : rows) {
        SCOPED_TRACE(controlName("Line" + std::to_string(row.net), row.index));
        EXPECT_TRUE(listed.emplace(row.net, row.index).second) << "listed twice";
        const SegmentSpec *s = segment(row.net, row.index);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->net, row.net);
        // segment() finds a record by its position in the group, not by the index stored in it.
        // This comparison shows that the stored index agrees with that position, and tells -1 from
        // 0, which segment() treats alike.
        EXPECT_EQ(s->index, row.index);
        EXPECT_EQ(s->x1, row.x1);
        EXPECT_EQ(s->y1, row.y1);
        EXPECT_EQ(s->x2, row.x2);
        EXPECT_EQ(s->y2, row.y2);
    }
    // And no segment of the layout is left out of the list.
    for (const SegmentSpec &s : Segments)
        EXPECT_TRUE(listed.contains({s.net, s.index}))
            << controlName("Line" + std::to_string(s.net), s.index) << " is not in the list";
}

// The distance in twips from point @p x, @p y to the segment @p s.
double distanceToSegment(int x, int y, const SegmentSpec &s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // Despite its name this is the square of the length. It is the right divisor for the
    // projection below, and no square root is needed.
    const double length = dx * dx + dy * dy;
    // The position of the nearest point along the segment, 0 at the first end and 1 at the second.
    // Clamping keeps it on the segment instead of its extended line: for a segment from 0,0 to
    // 300,0 and the point 330,40 the raw value 1.1 becomes 1, and the distance is 50, not 40. A
    // segment of no length uses its single point and avoids a division by zero.
    const double t =
        length == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / length, 0.0, 1.0);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// Tests a point against the box grown by slack twips on each side, edges included. A point inside
// the box also counts, which is what lets a wire run on under a gate icon.
bool nearBox(int x, int y, const Box &b, int slack)
{
    return b.left - slack <= x && x <= b.left + b.width + slack && b.top - slack <= y &&
           y <= b.top + b.height + slack;
}

TEST(Segments, EveryEndTouchesItsOwnNetAndNoOther)
{
    // Each end of a segment meets another segment of its own group (corners are
    // drawn with up to two pixels of overshoot), runs under a gate icon or meets a
    // bit box or a result box within a pixel; and no end lands on a wire of
    // another net, which would join two nets on the screen. The one free end is
    // the stub in which the carry out of bit 3 ends.
    constexpr int Corner = 2 * TwipsPerPixel, Edge = TwipsPerPixel;
    // Gate icons are the first GateIconCount entries of Pictures, so the loop takes them by
    // position. The boxes of the operand entry area are not collected: a wire that ended at one of
    // those would be reported as an open end.
    std::vector<Box> ends; // what a wire may run into
    for (int i = 0; i < GateIconCount; ++i)
        ends.push_back(boxOf(Pictures[std::size_t(i)]));
    for (const LabelSpec &l : Labels) {
        const std::string_view n = l.name;
        if (n.starts_with("PrimaryGate") || n.starts_with("SecondaryGate") || n == "Result")
            ends.push_back(boxOf(l));
    }
    // Eight arrays of operand bits and the Result array, four boxes each, add 36 to the icons. The
    // labels are chosen by name prefix, so this catches a label that matches by accident and an
    // array that was renamed.
    ASSERT_EQ(ends.size(), std::size_t(GateIconCount + 8 * 4 + 4));

    // Must be a reference into Segments and not a copy, since the stub is recognised below by its
    // address.
    const SegmentSpec &stub = *segment(52, 3);
    for (const SegmentSpec &s : Segments) {
        const std::string name = controlName("Line" + std::to_string(s.net), s.index);
        for (const auto &end : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            const int x = end.first, y = end.second;
            SCOPED_TRACE(name + " end " + std::to_string(x) + "," + std::to_string(y));
            bool joined = false;
            for (const SegmentSpec &other : Segments) {
                // The segment itself is skipped by address, as its own end would lie at distance
                // 0. Anything more than 30 twips, 2 pixels, away does not touch.
                if (&other == &s || distanceToSegment(x, y, other) > Corner)
                    continue;
                // Touching a foreign net is reported but does not stop the loop, so every wrong
                // contact of this end is listed. Only a segment of the same net counts as joined.
                EXPECT_EQ(other.net, s.net)
                    << "touches " << controlName("Line" + std::to_string(other.net), other.index);
                joined = joined || other.net == s.net;
            }
            for (const Box &b : ends)
                joined = joined || nearBox(x, y, b, Edge);
            // Y grows downwards, so the larger y is the stub's lower end. Its upper end is treated
            // like any other and must be joined.
            const bool freeEnd = &s == &stub && y == std::max(stub.y1, stub.y2);
            // One comparison covers both cases. An ordinary end has freeEnd false and so must be
            // joined; the stub's lower end has freeEnd true and so must not be.
            EXPECT_NE(joined, freeEnd)
                << (freeEnd ? "the stub's end is joined to something" : "an end in the open");
        }
    }
}

TEST(Segments, InputWiresLeaveTheStagesOwnBitBoxes)
{
    // Operand bit K-1 leaves the bottom of PrimaryGateK(K-1) or the top of
    // SecondaryGateK(K-1), within a pixel of the edge.
    struct Row {
        int net;
        std::string_view box;
        int index;
        bool fromBottom;
    };
    // Net and box are paired by hand, one primary and one secondary wire for each stage. Each
    // stage shows the whole operand, but its wire leaves the box of the bit that the stage adds:
    // element 0 in stage 1, element 3 in stage 4.
    const Row rows[] = {
        {1, "PrimaryGate1", 0, true},  {2, "SecondaryGate1", 0, false},
        {7, "PrimaryGate2", 1, true},  {13, "SecondaryGate2", 1, false},
        {24, "PrimaryGate3", 2, true}, {35, "SecondaryGate3", 2, false},
        {41, "PrimaryGate4", 3, true}, {47, "SecondaryGate4", 3, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("Line" + std::to_string(row.net));
        const SegmentSpec *s = segment(row.net, 0);
        const LabelSpec *box = labelSpec(row.box, row.index);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(s->x1, s->x2); // a vertical stub
        EXPECT_GT(s->x1, box->left);
        EXPECT_LT(s->x1, box->left + box->width);
        // Relies on the first point of segment 0 being the end at the box. For Line7 the edge is
        // the bottom of PrimaryGate2(1), 1995 + 330 = 2325, so y1 may lie from 2310 to 2340.
        const int edge = row.fromBottom ? box->top + box->height : box->top;
        EXPECT_LE(std::abs(s->y1 - edge), TwipsPerPixel);
    }
}

TEST(Segments, SumWiresRunDownToTheResultBoxes)
{
    const std::pair<int, int> rows[] = {{6, 0}, {18, 1}, {34, 2}, {57, 3}};
    for (const auto &[net, bit] : rows) {
        SCOPED_TRACE("Line" + std::to_string(net));
        const LabelSpec *box = labelSpec("Result", bit);
        ASSERT_NE(box, nullptr);
        // Starts above the window, so the first end examined replaces it whatever its height.
        int x = 0, y = -1;
        for (const SegmentSpec &s : group(net)) {
            for (const auto &[px, py] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                // Looks for the lowest end in the whole group, because the order and the direction
                // of the segments say nothing about which one reaches the box. Of two ends at the
                // same height the first is kept.
                if (py > y)
                    x = px, y = py;
            }
        }
        EXPECT_GT(x, box->left);
        EXPECT_LT(x, box->left + box->width);
        // The wire has to stop within a pixel of the box's upper edge. The Result boxes have their
        // top at 6285, so the lowest end may lie from 6270 to 6300.
        EXPECT_LE(std::abs(y - box->top), TwipsPerPixel);
    }
}

TEST(Segments, CarryWiresRunIntoTheNextStage)
{
    // The carry out of stage K starts on its panel and ends on the panel of
    // stage K+1; the carry out of stage 4 ends in a stub below its panel.
    const int carries[] = {3, 23, 40, 52};
    // Panels in stage order. The last two come from one array, whose elements 2 and 3 are shadows
    // and would be wrong here. A failed look-up leaves a null entry, which the loop checks before
    // use.
    const LabelSpec *panels[] = {labelSpec("Label10", 0), labelSpec("Label11", 0),
                                 labelSpec("Label30", 0), labelSpec("Label30", 1)};
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("Line" + std::to_string(carries[stage]));
        ASSERT_NE(panels[stage], nullptr);
        // The two start at the opposite extremes, so the first segment of the group replaces both.
        int top = ClientHeight, bottom = 0;
        for (const SegmentSpec &s : group(carries[stage])) {
            top = std::min({top, s.y1, s.y2});
            bottom = std::max({bottom, s.y1, s.y2});
        }
        const LabelSpec &from = *panels[stage];
        EXPECT_GT(top, from.top);
        EXPECT_LT(top, from.top + from.height);
        // For stage 1 the wire must begin between 150 and 1665 and end between 1800 and 3390, the
        // extents of the first two panels. Stage 4 has no panel to run into, so its wire must
        // instead pass its own panel's lower edge, 5235 + 1590 = 6825.
        if (stage < 3) {
            ASSERT_NE(panels[stage + 1], nullptr);
            const LabelSpec &into = *panels[stage + 1];
            EXPECT_GT(bottom, into.top);
            EXPECT_LT(bottom, into.top + into.height);
        } else {
            EXPECT_GT(bottom, from.top + from.height);
        }
    }
}

TEST(Segments, GateWiresOfStages3And4RepeatStage2)
{
    // The wires between the gates of a stage, not the input, sum and carry
    // routes, repeat those of stage 2 with the shift of the icons.
    struct Row {
        int stage2, stage3, stage4;
    };
    // Each row names the nets that play the same part in stages 2, 3 and 4. The numbers have no
    // constant distance, for example 12, 29, 46 but 14, 30, 53, so they cannot be computed from
    // one another.
    const Row rows[] = {
        {8, 25, 42},  {9, 26, 43},  {10, 27, 44}, {11, 28, 45}, {12, 29, 46},
        {14, 30, 53}, {15, 31, 54}, {16, 32, 55}, {17, 33, 56}, {19, 36, 48},
        {20, 37, 49}, {21, 38, 50}, {22, 39, 51},
    };
    using Point = std::pair<int, int>;
    // Brings a group to a form that can be compared: every segment is moved, its two ends are put
    // in order, and the segments are sorted by the container. A segment from 300,200 to 100,200
    // and its reverse both become 100,200 to 300,200. A multiset keeps repeats, so groups with
    // different numbers of segments are unequal.
    const auto shifted = [](int net, int dx, int dy) {
        std::multiset<std::pair<Point, Point>> segments; // direction does not matter
        for (const SegmentSpec &s : group(net)) {
            const Point a{s.x1 + dx, s.y1 + dy}, b{s.x2 + dx, s.y2 + dy};
            segments.emplace(std::min(a, b), std::max(a, b));
        }
        return segments;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("Line" + std::to_string(row.stage2));
        // The later stage is passed with a shift of 0 just to bring it to the same sorted form.
        // The shift is applied to stage 2, by the amounts used for the icons and block areas.
        EXPECT_EQ(shifted(row.stage3, 0, 0), shifted(row.stage2, 15, 1725));
        EXPECT_EQ(shifted(row.stage4, 0, 0), shifted(row.stage2, 30, 3450));
    }
}

// ---------------------------------------------------------------------------
// Picture boxes

TEST(Pictures, GateIconPlacesAndSizes)
{
    struct Row {
        std::string_view name;
        int index;
        Box box;
        Asset asset;
    };
    // Only left and top are stored with a picture. Width and height in these boxes come from the
    // asset, as in 17 by 13 pixels giving 255 by 195 for a NotIcon.
    const Row rows[] = {
        // stage 1 (bit 0)
        {"Picture1", -1, {2520, 1005, 255, 195}, Asset::NotIcon},
        {"Picture2", -1, {2100, 645, 225, 210}, Asset::OrIcon},
        {"Picture3", -1, {2115, 1020, 225, 195}, Asset::AndIcon},
        {"Picture4", -1, {2850, 705, 225, 195}, Asset::AndIcon},
        // stage 2 (bit 1)
        {"Picture5", -1, {2040, 2085, 225, 195}, Asset::AndIcon},
        {"Picture6", -1, {2310, 2070, 255, 195}, Asset::NotIcon},
        {"Picture9", -1, {2970, 2070, 225, 210}, Asset::OrIcon},
        {"Picture13", -1, {3660, 2430, 255, 195}, Asset::NotIcon},
        {"Picture15", -1, {2910, 2820, 225, 210}, Asset::OrIcon},
        {"Picture19", -1, {2070, 3060, 225, 195}, Asset::AndIcon},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(controlName(row.name, row.index));
        const PictureSpec *p = pictureSpec(row.name, row.index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(boxOf(*p), row.box);
        EXPECT_EQ(p->asset, row.asset);
    }
}

TEST(Pictures, Stages3And4RepeatStage2WithAShift)
{
    struct Row {
        std::string_view stage2;
        std::string_view stage3;
        // Needed for one exception: the counterpart of Picture15 in stage 3 is the single picture
        // "oR", found with -1, while the others are element 0 of an array. Stage 4 has no such
        // exception and uses element 1 throughout.
        int stage3Index;
        std::string_view stage4;
    };
    const Row rows[] = {
        {"Picture5", "Picture34", 0, "Picture34"},  {"Picture6", "Picture33", 0, "Picture33"},
        {"Picture7", "Picture32", 0, "Picture32"},  {"Picture8", "Picture31", 0, "Picture31"},
        {"Picture9", "Picture30", 0, "Picture30"},  {"Picture10", "Picture29", 0, "Picture29"},
        {"Picture11", "Picture28", 0, "Picture28"}, {"Picture12", "Picture27", 0, "Picture27"},
        {"Picture13", "Picture26", 0, "Picture26"}, {"Picture14", "Picture25", 0, "Picture25"},
        {"Picture15", "oR", -1, "Picture24"},       {"Picture16", "Picture23", 0, "Picture23"},
        {"Picture17", "Picture22", 0, "Picture22"}, {"Picture18", "Picture21", 0, "Picture21"},
        {"Picture19", "Picture20", 0, "Picture20"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stage2);
        const PictureSpec *stage2 = pictureSpec(row.stage2);
        const PictureSpec *stage3 = pictureSpec(row.stage3, row.stage3Index);
        const PictureSpec *stage4 = pictureSpec(row.stage4, 1);
        ASSERT_NE(stage2, nullptr);
        ASSERT_NE(stage3, nullptr);
        ASSERT_NE(stage4, nullptr);
        // Picture15 at 2910, 2820 thus puts "oR" at 2925, 4545 and Picture24(1) at 2940, 6270. A
        // gate moved in stage 2 has to be moved in the other two as well, together with its wires
        // and circle.
        EXPECT_EQ(stage3->left, stage2->left + 15);
        EXPECT_EQ(stage3->top, stage2->top + 1725);
        EXPECT_EQ(stage4->left, stage2->left + 30);
        EXPECT_EQ(stage4->top, stage2->top + 3450);
        EXPECT_EQ(stage3->asset, stage2->asset);
        EXPECT_EQ(stage4->asset, stage2->asset);
    }
}

TEST(Pictures, ZoomPanelPlacesAndSizes)
{
    struct Row {
        std::string_view name;
        Box box;
        Asset asset;
    };
    const Row rows[] = {
        {"Input_X0", {6045, 3285, 1485, 675}, Asset::Arrow0},
        {"Input_X1", {6030, 3285, 1500, 690}, Asset::Arrow1},
        {"Input_ForNot0", {6045, 3585, 1485, 675}, Asset::Arrow0},
        {"Input_ForNot1", {6045, 3585, 1500, 690}, Asset::Arrow1},
        {"Input_Y0", {6045, 3960, 1485, 675}, Asset::Arrow0},
        {"Input_Y1", {6030, 3960, 1500, 690}, Asset::Arrow1},
        {"And_Gate", {7515, 3315, 1560, 1320}, Asset::AndLarge},
        {"Or_Gate", {7530, 3270, 1590, 1410}, Asset::OrLarge},
        {"Not_Gate", {7500, 3315, 1650, 1365}, Asset::NotLarge},
        {"Output_0", {9045, 3615, 1485, 675}, Asset::Arrow0},
        {"Output_1", {9045, 3630, 1500, 690}, Asset::Arrow1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int at = findPicture(row.name);
        // Uses the position rather than a pointer, because the zoom pictures must come at or after
        // FirstZoomPicture in the table, behind the gate icons. A name that is not found gives a
        // negative position and stops here too.
        ASSERT_GE(at, FirstZoomPicture);
        const PictureSpec &p = Pictures[std::size_t(at)];
        EXPECT_EQ(boxOf(p), row.box);
        EXPECT_EQ(p.asset, row.asset);
    }
}

TEST(Pictures, ZoomPanelPairsForZeroAndOne)
{
    // The picture for 1 lies at nearly the place of the one for 0 and is one
    // pixel larger each way.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"Input_X0", "Input_X1"},
        {"Input_ForNot0", "Input_ForNot1"},
        {"Input_Y0", "Input_Y1"},
        {"Output_0", "Output_1"}};
    for (const auto &[zeroName, oneName] : rows) {
        SCOPED_TRACE(zeroName);
        const PictureSpec *zero = pictureSpec(zeroName);
        const PictureSpec *one = pictureSpec(oneName);
        ASSERT_NE(zero, nullptr);
        ASSERT_NE(one, nullptr);
        // Arrow0 is 99 by 45 pixels and Arrow1 100 by 46, so the pair cannot have equal boxes, and
        // showing one in place of the other changes the covered area by a pixel each way.
        EXPECT_EQ(pictureWidth(*one), pictureWidth(*zero) + TwipsPerPixel);
        EXPECT_EQ(pictureHeight(*one), pictureHeight(*zero) + TwipsPerPixel);
        // The shift may go either way or be absent: Input_X1 lies 15 twips left of Input_X0, while
        // Output_1 has the same left as Output_0 and lies 15 lower.
        EXPECT_LE(std::abs(one->left - zero->left), TwipsPerPixel);
        EXPECT_LE(std::abs(one->top - zero->top), TwipsPerPixel);
    }
}

// ---------------------------------------------------------------------------
// Windowed controls

TEST(Widgets, PlacesCaptionsAndTabOrder)
{
    struct Row {
        std::string_view name;
        WidgetKind kind;
        Box box;
        std::string_view caption;
        int maxLength;
        FontKind font;
    };
    // The rows stand in the order of the Widgets table, which the loop depends on. The length
    // limit is 2 for the text boxes and 0 for the buttons, which take no text.
    const Row rows[] = {
        {"Text1", WidgetKind::TextBox, {7650, 570, 705, 315}, "", 2, FontKind::Edit},
        {"Text2", WidgetKind::TextBox, {7650, 975, 720, 315}, "", 2, FontKind::Edit},
        {"Command1",
         WidgetKind::CommandButton,
         {8445, 930, 870, 360},
         "คำนวณ",
         0,
         FontKind::Default},
        {"Command2",
         WidgetKind::CommandButton,
         {7155, 6390, 1185, 450},
         "ลำดับที่ผ่านมา",
         0,
         FontKind::Default},
        {"Command3",
         WidgetKind::CommandButton,
         {8430, 6390, 1140, 450},
         "ลำดับต่อไป",
         0,
         FontKind::Default},
        {"Command4",
         WidgetKind::CommandButton,
         {7200, 6960, 2445, 315},
         "จบการทำงาน",
         0,
         FontKind::Default},
    };
    // Equal sizes are required before the loop, which reads both tables with one index and would
    // otherwise run past the shorter one.
    ASSERT_EQ(Widgets.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        // Taken by position and not by name, so that two widgets swapped in the table fail even if
        // each is still correct in itself. That is how the tab order is checked.
        const WidgetSpec &w = Widgets[i];
        EXPECT_EQ(w.name, row.name);
        EXPECT_EQ(w.kind, row.kind);
        EXPECT_EQ(boxOf(w), row.box);
        EXPECT_EQ(w.caption, row.caption);
        EXPECT_EQ(w.maxLength, row.maxLength);
        EXPECT_EQ(w.font, row.font);
    }
}

// ---------------------------------------------------------------------------
// The whole window

TEST(Layout, EveryControlLiesInTheClientArea)
{
    const Box client{0, 0, ClientWidth, ClientHeight};
    for (const LabelSpec &l : Labels)
        EXPECT_TRUE(contains(client, boxOf(l))) << controlName(l.name, l.index);
    for (const PictureSpec &p : Pictures)
        EXPECT_TRUE(contains(client, boxOf(p))) << controlName(p.name, p.index);
    for (const WidgetSpec &w : Widgets)
        EXPECT_TRUE(contains(client, boxOf(w))) << w.name;
    for (const ShapeSpec &s : Shapes) {
        // The zoom panel's focus ellipse reaches past the right edge; it is
        // hidden at start-up and never shown.
        if (s.name != "Zoom_Focus") {
            EXPECT_TRUE(contains(client, boxOf(s))) << s.name;
        }
    }
    for (const SegmentSpec &s : Segments) {
        for (const auto &[x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            // The far edges are allowed: a wire may end at exactly ClientWidth or ClientHeight.
            // Since a segment is straight, both ends inside mean that all of it is inside.
            EXPECT_TRUE(x >= 0 && x <= ClientWidth && y >= 0 && y <= ClientHeight)
                << controlName("Line" + std::to_string(s.net), s.index);
        }
    }
}

// ---------------------------------------------------------------------------
// Look-ups

TEST(Lookups, ByNameAndIndex)
{
    // Selects the look-up function for a row. Shapes and widgets are looked up by name alone, so
    // their rows carry -1 as a filler.
    enum class Table { Label, Picture, Shape, Widget };
    struct Row {
        Table table;
        std::string_view name;
        int index;
        bool found;
    };
    // Hits and misses side by side: an array asked for as a single control, a single control asked
    // for as an array element, an index past the end, a name in the wrong case and names just
    // outside a series, such as CC000 and CC049.
    const Row rows[] = {
        {Table::Label, "Label49", 0, true},
        {Table::Label, "Label49", 2, true},
        {Table::Label, "Label49", -1, false}, // an array, not a single label
        {Table::Label, "PriDigi", 0, true},
        {Table::Label, "PriDigi", -1, false},
        {Table::Label, "Answer", -1, true},
        {Table::Label, "Answer", 0, false},
        {Table::Label, "Label30", 3, true},
        {Table::Label, "Label10", 2, false},
        {Table::Label, "Label27", 2, false},
        {Table::Label, "answer", -1, false}, // names are matched exactly
        {Table::Picture, "oR", -1, true},
        {Table::Picture, "oR", 0, false},
        {Table::Picture, "Picture24", 1, true},
        {Table::Picture, "Picture24", -1, false},
        {Table::Picture, "Picture20", 0, true},
        {Table::Picture, "Picture20", 2, false},
        {Table::Picture, "Picture5", -1, true},
        {Table::Picture, "Picture5", 0, false},
        {Table::Picture, "Picture35", 0, false},
        {Table::Picture, "Output_1", -1, true},
        {Table::Shape, "Circle_Loop", -1, true},
        {Table::Shape, "CC048", -1, true},
        {Table::Shape, "CC049", -1, false},
        {Table::Shape, "CC000", -1, false},
        {Table::Shape, "Shape4", -1, false},
        {Table::Widget, "Command4", -1, true},
        {Table::Widget, "Command5", -1, false},
        {Table::Widget, "Text1", -1, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(controlName(row.name, row.index));
        // Stays empty when the look-up gives nothing, and that is how a miss is told from a hit
        // below. The index keeps -1 for shapes and widgets, which matches the filler in their
        // rows.
        std::string_view name;
        int index = -1;
        switch (row.table) {
        case Table::Label:
            if (const LabelSpec *l = labelSpec(row.name, row.index))
                name = l->name, index = l->index;
            break;
        case Table::Picture:
            if (const PictureSpec *p = pictureSpec(row.name, row.index))
                name = p->name, index = p->index;
            break;
        case Table::Shape:
            if (const ShapeSpec *s = shapeSpec(row.name))
                name = s->name;
            break;
        case Table::Widget:
            if (const WidgetSpec *w = widgetSpec(row.name))
                name = w->name;
            break;
        }
        EXPECT_EQ(!name.empty(), row.found);
        if (row.found) {
            EXPECT_EQ(name, row.name);
            EXPECT_EQ(index, row.index);
        }
    }
}

TEST(Lookups, WireGroups)
{
    struct Row {
        int net;
        int first, count;
    };
    // The first number is a position in Segments, and groups follow without gaps: Line1 takes 0 to
    // 3, Line2 4 to 7, Line3 8 to 16, and Line4 begins at 17. Unknown nets, below and above the
    // range, must give -1 and 0, the pair on which segment() bases its null result.
    const Row rows[] = {
        {1, 0, 4},    {2, 4, 4},  {3, 8, 9},   {4, 17, 1},  {7, 24, 7},
        {57, 207, 2}, {0, -1, 0}, {58, -1, 0}, {-1, -1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("Line" + std::to_string(row.net));
        EXPECT_EQ(firstSegment(row.net), row.first);
        EXPECT_EQ(segmentCount(row.net), row.count);
    }
}

} // namespace

// Every slanted wire is one 8-connected run of whole device pixels from end
// to end at every ratio, the fractional ones a browser's zoom to fit or a
// desktop's scale gives included: where the squares of two neighbouring
// pixels land a device pixel apart, a joining square fills the step. No
// rectangle is thicker than a line across the wire.
TEST(Segments, SlantedWiresAreConnectedAtEveryRatio)
{
    // Whole ratios alone would not be enough: at 1.25, for example, neighbouring pixels cannot all
    // be the same distance apart on the device, and rounding decides where a step falls.
    for (const double ratio : {1.0, 1.25, 4.0 / 3, 1.414, 1.5, 1.75, 2.0, 2.25, 2.5, 2.72, 3.0}) {
        const int thickness = lineThickness(ratio);
        for (const SegmentSpec &s : Segments) {
            if (!isSlanted(s))
                continue;
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", Line" + std::to_string(s.net) + "(" +
                         std::to_string(s.index) + ")");
            // Collects the device pixels covered by all rectangles of the wire. Overlaps between
            // neighbouring rectangles vanish in the set, so its size is the number of distinct
            // pixels.
            std::set<std::pair<int, int>> wire;
            for (const PixelRect &r : segmentDevicePixels(s, ratio)) {
                // The smaller side is the one measured, as a rectangle may be long in either
                // direction. This keeps a joining square from closing a gap by making the wire
                // thicker.
                EXPECT_LE(std::min(r.width, r.height), thickness);
                // bottom() and right() are one past the last pixel, so both loops exclude them.
                for (int y = r.y; y < r.bottom(); ++y)
                    for (int x = r.x; x < r.right(); ++x)
                        wire.insert({x, y});
            }
            // The ends take the same path as the wire, from twips to pixels and then to device
            // pixels at this ratio. Scaling the twips directly could round to a neighbouring
            // pixel.
            const std::pair<int, int> start{devicePixel(toPixels(s.x1), ratio),
                                            devicePixel(toPixels(s.y1), ratio)};
            const std::pair<int, int> end{devicePixel(toPixels(s.x2), ratio),
                                          devicePixel(toPixels(s.y2), ratio)};
            // Both ends must be covered before the flood begins, or it would start from a pixel
            // that is not part of the wire.
            ASSERT_TRUE(wire.count(start) && wire.count(end));
            // Flood from the first end pixel through the eight neighbours.
            std::set<std::pair<int, int>> reached{start};
            std::deque<std::pair<int, int>> queue{start};
            while (!queue.empty()) {
                // Copies the pixel, so x and y stay valid after pop_front removes the element from
                // the queue.
                const auto [x, y] = queue.front();
                queue.pop_front();
                // Visits the pixel and its eight neighbours. The insertion into reached succeeds
                // once for each pixel, so none is queued twice, the pixel itself is passed over,
                // and the loop ends.
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        if (wire.count({nx, ny}) && reached.insert({nx, ny}).second)
                            queue.push_back({nx, ny});
            }
            // Only pixels of the wire are reached, so equal sizes mean that all of them are. A
            // wire in two pieces would leave the piece without the start pixel uncounted.
            EXPECT_EQ(reached.size(), wire.size());
            EXPECT_TRUE(reached.count(end));
        }
    }
}

// A straight wire is its one device run: no joining square, at any ratio.
TEST(Segments, StraightWiresAreOneDeviceRun)
{
    for (const double ratio : {1.0, 1.25, 1.414, 2.0}) {
        for (const SegmentSpec &s : Segments) {
            if (isSlanted(s))
                continue;
            const SegmentDevicePixels device = segmentDevicePixels(s, ratio);
            // Must hold before runs[0] is compared, and it is the point of the test: a second
            // rectangle would be a joining square that a straight wire does not need.
            ASSERT_EQ(device.count, 1);
            // The expected run is the wire's first run in pixels, scaled by deviceRun. The
            // whole-wire conversion thus has to agree with the conversion of a single run.
            EXPECT_EQ(device.runs[0], deviceRun(segmentPixels(s).runs[0], ratio));
        }
    }
}
