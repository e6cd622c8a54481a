#pragma once

// Every control of the main window as constexpr data: the operand entry area,
// the circuit diagram of the four bit stages, the result row, the step
// counter, the zoom panel, the buttons and the credit line. Places and sizes
// are in twips from the top-left corner of the client area (see
// layout_types.h). Nothing here is created, moved or resized at run time; the
// window builds its controls from these tables once. Qt-free: every
// front-end builds and paints the same window from them.

#include "layout/types.h"
#include "layout/version.h"
#include "model/netlist.h"
#include "model/signal_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

/// The client area of the main window, in twips (705 x 522 pixels).
inline constexpr int ClientWidth = 10575, ClientHeight = 7830;

/// The caption of the main window, UTF-8.
inline constexpr std::string_view MainCaption = "โปรแกรมจำลองวงจรบวกเลข :";

// ---------------------------------------------------------------------------
// Picture assets
// ---------------------------------------------------------------------------

/// The ten picture assets in the order of the Asset enum, with their sizes in
/// pixels; a picture box takes the size of its asset.
// clang-format off
inline constexpr std::array<AssetSpec, 10> Assets{{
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
}};
// clang-format on

/// The name and pixel size of an asset.
constexpr const AssetSpec &assetSpec(Asset asset)
{
    return Assets[std::size_t(asset)];
}

// ---------------------------------------------------------------------------
// Labels
// ---------------------------------------------------------------------------

namespace detail {

/// A bit box: bordered, centred, 12 point bold, window colours.
constexpr LabelSpec bitBox(std::string_view name, int index, int left, int top, int width = 240,
                           std::string_view caption = " ")
{
    return {name,
            index,
            left,
            top,
            width,
            330,
            caption,
            WindowBackground,
            false,
            WindowText,
            true,
            Align::Centre,
            FontKind::Bold12,
            Layer::Other};
}

/// A decimal box beside a stage: 375x390, no border, centred, 14.25 point.
constexpr LabelSpec decimalBox(std::string_view name, int index, int left, int top)
{
    return {name,
            index,
            left,
            top,
            375,
            390,
            " ",
            WindowBackground,
            false,
            WindowText,
            false,
            Align::Centre,
            FontKind::Regular14,
            Layer::Other};
}

/// An opaque area without caption or border: shadow, panel or block area.
constexpr LabelSpec area(std::string_view name, int index, int left, int top, int width, int height,
                         Colour back, Layer layer)
{
    return {name,
            index,
            left,
            top,
            width,
            height,
            "",
            back,
            false,
            WindowText,
            false,
            Align::Left,
            FontKind::Default,
            layer};
}

/// A stage panel, in green, and its light grey shadow down and to the right.
constexpr LabelSpec panel(std::string_view name, int index, int left, int top, int height)
{
    return area(name, index, left, top, 3060, height, Green, Layer::Panel);
}
constexpr LabelSpec shadow(std::string_view name, int index, int left, int top, int height)
{
    return area(name, index, left, top, 3060, height, LightGrey, Layer::Shadow);
}

/// A white block area under a group of gates; all are 1260 wide.
constexpr LabelSpec block(std::string_view name, int index, int left, int top, int height)
{
    return area(name, index, left, top, 1260, height, White, Layer::Block);
}

/// A label with a transparent back and window-text caption, no border.
constexpr LabelSpec transparentText(std::string_view name, int index, int left, int top, int width,
                                    int height, std::string_view caption, FontKind font,
                                    Align align = Align::Left)
{
    return {name, index,      left,  top,   width, height,      caption, WindowBackground,
            true, WindowText, false, align, font,  Layer::Other};
}

} // namespace detail

/// Every windowless label, sorted by layer: this order is the painting order,
/// back to front.
// clang-format off
inline constexpr auto Labels = std::to_array<LabelSpec>({
    // light grey shadows of the four stage panels
    detail::shadow("Label10", 1, 1635, 195, 1515),
    detail::shadow("Label11", 1, 1620, 1830, 1590),
    detail::shadow("Label30", 2, 1635, 3555, 1590),
    detail::shadow("Label30", 3, 1650, 5280, 1590),
    // green stage panels
    detail::panel("Label10", 0, 1590, 150, 1515),
    detail::panel("Label11", 0, 1575, 1800, 1590),
    detail::panel("Label30", 0, 1590, 3510, 1590),
    detail::panel("Label30", 1, 1605, 5235, 1590),
    // white block areas: stage 1 under all four gates; stages 2 to 4 under the
    // two exclusive-ors and the carry logic
    detail::block("Label6", -1, 1950, 645, 600),
    detail::block("Label7", -1, 1950, 1875, 600),
    detail::block("Label8", -1, 3300, 2265, 600),
    detail::block("Label9", -1, 1950, 2625, 645),
    detail::block("Label27", 0, 1965, 3600, 600),
    detail::block("Label28", 0, 3315, 3990, 600),
    detail::block("Label29", 0, 1965, 4350, 645),
    detail::block("Label27", 1, 1980, 5325, 600),
    detail::block("Label28", 1, 3330, 5715, 600),
    detail::block("Label29", 1, 1980, 6075, 645),
    // operand entry area; element 0 of each row of bits at the right
    detail::transparentText("Label49", 0, 7305, 255, 1095, 270, "กรอกตัวเลข",
                            FontKind::Regular12),
    detail::bitBox("PriDigi", 3, 6525, 570),
    detail::bitBox("PriDigi", 2, 6780, 570),
    detail::bitBox("PriDigi", 1, 7035, 570),
    detail::bitBox("PriDigi", 0, 7290, 570, 255),
    detail::transparentText("Label49", 2, 7485, 735, 300, 270, "+", FontKind::Regular18),
    detail::bitBox("SecDigi", 3, 6540, 975),
    detail::bitBox("SecDigi", 2, 6795, 975),
    detail::bitBox("SecDigi", 1, 7050, 975),
    detail::bitBox("SecDigi", 0, 7305, 975),
    detail::bitBox("Ans_Digi", 3, 6555, 1470),
    detail::bitBox("Ans_Digi", 2, 6810, 1470),
    detail::bitBox("Ans_Digi", 1, 7065, 1470),
    detail::bitBox("Ans_Digi", 0, 7320, 1470),
    detail::transparentText("Answer", -1, 7875, 1380, 495, 435, "", FontKind::Regular18),
    // result row: the four low bits of the answer, empty at start
    detail::bitBox("Result", 3, 4875, 6285, 255, ""),
    detail::bitBox("Result", 2, 5145, 6285, 255, ""),
    detail::bitBox("Result", 1, 5415, 6285, 255, ""),
    detail::bitBox("Result", 0, 5685, 6285, 255, ""),
    {"Label1", -1, 6000, 6255, 480, 420, "", WindowBackground, false, WindowText, false,
     Align::Centre, FontKind::Bold12, Layer::Other},
    // step counter
    detail::transparentText("Label2", -1, 6465, 2130, 825, 315, "ลำดับที่ :", FontKind::Regular12),
    detail::transparentText("Order", -1, 7275, 2160, 825, 315, " ", FontKind::Regular12),
    // credit line and the link to the credits box
    {"Label3", -1, 90, 7290, 4215, 405,
     "โปรแกรมจำลองวงจรบวกเลข 4 บิต รุ่น " ADDER_SIM_SHORT_VERSION " โดยทีม adder-sim", White, false,
     WindowText, false, Align::Left, FontKind::Default, Layer::Other},
    // a click on it opens the credits box
    {"Label4", -1, 7200, 7440, 2415, 255, "เกี่ยวกับผู้จัดทำ :", WindowBackground, true,
     WindowText, false, Align::Centre, FontKind::Default, Layer::Other, true},
    // bit boxes of the stages; stage K's own bit is element K-1
    // stage 1 (bit 0)
    detail::bitBox("PrimaryGate1", 0, 1335, 345),
    detail::bitBox("PrimaryGate1", 1, 1080, 345),
    detail::bitBox("PrimaryGate1", 2, 825, 345),
    detail::bitBox("PrimaryGate1", 3, 570, 345),
    detail::bitBox("SecondaryGate1", 0, 1350, 1200),
    detail::bitBox("SecondaryGate1", 1, 1095, 1200),
    detail::bitBox("SecondaryGate1", 2, 840, 1200),
    detail::bitBox("SecondaryGate1", 3, 585, 1200),
    // stage 2 (bit 1)
    detail::bitBox("PrimaryGate2", 0, 1320, 1995),
    detail::bitBox("PrimaryGate2", 1, 1065, 1995),
    detail::bitBox("PrimaryGate2", 2, 810, 1995),
    detail::bitBox("PrimaryGate2", 3, 555, 1995),
    detail::bitBox("SecondaryGate2", 0, 1320, 2640),
    detail::bitBox("SecondaryGate2", 1, 1065, 2640),
    detail::bitBox("SecondaryGate2", 2, 810, 2640),
    detail::bitBox("SecondaryGate2", 3, 555, 2640),
    // stage 3 (bit 2)
    detail::bitBox("PrimaryGate3", 0, 1335, 3720),
    detail::bitBox("PrimaryGate3", 1, 1080, 3720),
    detail::bitBox("PrimaryGate3", 2, 825, 3720),
    detail::bitBox("PrimaryGate3", 3, 570, 3720),
    detail::bitBox("SecondaryGate3", 0, 1335, 4365),
    detail::bitBox("SecondaryGate3", 1, 1080, 4365),
    detail::bitBox("SecondaryGate3", 2, 825, 4365),
    detail::bitBox("SecondaryGate3", 3, 570, 4365),
    // stage 4 (bit 3)
    detail::bitBox("PrimaryGate4", 0, 1350, 5445),
    detail::bitBox("PrimaryGate4", 1, 1095, 5445),
    detail::bitBox("PrimaryGate4", 2, 840, 5445),
    detail::bitBox("PrimaryGate4", 3, 585, 5445),
    detail::bitBox("SecondaryGate4", 0, 1380, 6090),
    detail::bitBox("SecondaryGate4", 1, 1125, 6090),
    detail::bitBox("SecondaryGate4", 2, 870, 6090),
    detail::bitBox("SecondaryGate4", 3, 600, 6090, 255),
    // decimal boxes at the far left, first operand above the second
    detail::decimalBox("PriDec", 0, 195, 330),
    detail::decimalBox("SecDec", 0, 195, 1155),
    detail::decimalBox("PriDec", 1, 180, 1965),
    detail::decimalBox("SecDec", 1, 180, 2610),
    detail::decimalBox("PriDec", 2, 195, 3705),
    detail::decimalBox("SecDec", 2, 195, 4335),
    detail::decimalBox("PriDec", 3, 195, 5415),
    detail::decimalBox("SecDec", 3, 195, 6045),
});
// clang-format on

// ---------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------

namespace detail {

/// A highlight circle: a magenta ellipse, 2 pixels wide.
constexpr ShapeSpec circle(std::string_view name, int left, int top, int width, int height)
{
    return {name, left, top, width, height, ShapeKind::Ellipse, Magenta, 2};
}

} // namespace detail

/// Position in Shapes of the first highlight circle.
inline constexpr int FirstCircle = 4;
/// The number of highlight circles, one per gate.
inline constexpr int CircleCount = model::GateCount;

/// The frames, the zoom panel's focus and the highlight circles. The circles
/// come in the order in which they are hidden: CC001 to CC048, then
/// Circle_Loop (the circle of step 9).
// clang-format off
inline constexpr auto Shapes = std::to_array<ShapeSpec>({
    {"Shape1", 6615, 1335, 1830, 60, ShapeKind::Rectangle, WindowText, 2},
    {"Shape2", 6390, 180, 3075, 1755, ShapeKind::Rectangle, DarkPurple, 1},
    {"Shape3", 4755, 6180, 1815, 540, ShapeKind::Rectangle, WindowText, 1},
    {"Zoom_Focus", 5550, 2520, 5295, 2865, ShapeKind::Ellipse, Magenta, 3},
    // stage 1 (bit 0)
    detail::circle("CC001", 1980, 540, 465, 405),
    detail::circle("CC002", 1980, 930, 465, 405),
    detail::circle("CC003", 2430, 900, 465, 405),
    detail::circle("CC004", 2730, 600, 465, 405),
    // stage 2 (bit 1)
    detail::circle("CC005", 1890, 1980, 465, 405),
    detail::circle("CC006", 2190, 1980, 465, 405),
    detail::circle("CC007", 2550, 1800, 465, 405),
    detail::circle("CC008", 2550, 2130, 465, 405),
    detail::circle("CC009", 3240, 2340, 465, 405),
    detail::circle("CC010", 3540, 2340, 465, 405),
    detail::circle("CC011", 3870, 2190, 465, 405),
    detail::circle("CC012", 3870, 2490, 465, 405),
    detail::circle("CC013", 4140, 2340, 465, 405),
    detail::circle("CC014", 1950, 2550, 405, 315),
    detail::circle("CC015", 1950, 2790, 405, 315),
    detail::circle("CC016", 1950, 3030, 405, 315),
    detail::circle("CC017", 2400, 2880, 405, 375),
    detail::circle("CC018", 2820, 2730, 405, 375),
    // stage 3 (bit 2)
    detail::circle("CC019", 1950, 3720, 405, 375),
    detail::circle("CC020", 2250, 3690, 405, 375),
    detail::circle("CC021", 2580, 3540, 405, 375),
    detail::circle("CC022", 2610, 3870, 405, 375),
    detail::circle("CC023", 2880, 3720, 405, 375),
    detail::circle("CC024", 3270, 4080, 405, 375),
    detail::circle("CC025", 3570, 4050, 405, 375),
    detail::circle("CC026", 3900, 3900, 405, 375),
    detail::circle("CC027", 3930, 4260, 405, 375),
    detail::circle("CC028", 4230, 4080, 405, 375),
    detail::circle("CC029", 1980, 4260, 405, 315),
    detail::circle("CC030", 1980, 4500, 405, 315),
    detail::circle("CC031", 1980, 4740, 405, 315),
    detail::circle("CC032", 2430, 4590, 405, 375),
    detail::circle("CC033", 2850, 4440, 405, 375),
    // stage 4 (bit 3)
    detail::circle("CC034", 1950, 5460, 405, 375),
    detail::circle("CC035", 2250, 5430, 405, 375),
    detail::circle("CC036", 2580, 5280, 405, 375),
    detail::circle("CC037", 2610, 5610, 405, 375),
    detail::circle("CC038", 2880, 5460, 405, 375),
    detail::circle("CC039", 3300, 5820, 405, 375),
    detail::circle("CC040", 3600, 5790, 405, 375),
    detail::circle("CC041", 3930, 5640, 405, 375),
    detail::circle("CC042", 3960, 6000, 405, 375),
    detail::circle("CC043", 4260, 5820, 405, 375),
    detail::circle("CC044", 1980, 6000, 405, 315),
    detail::circle("CC045", 1980, 6240, 405, 315),
    detail::circle("CC046", 1980, 6480, 405, 315),
    detail::circle("CC047", 2430, 6330, 405, 375),
    detail::circle("CC048", 2850, 6180, 405, 375),
    // stage 2, step 9
    detail::circle("Circle_Loop", 2820, 1980, 465, 405),
});
// clang-format on

/// The names of the highlight circles in the order in which they are hidden.
inline constexpr std::array<std::string_view, CircleCount> CircleNames = [] {
    std::array<std::string_view, CircleCount> names{};
    for (int i = 0; i < CircleCount; ++i)
        names[std::size_t(i)] = Shapes[std::size_t(FirstCircle + i)].name;
    return names;
}();

// ---------------------------------------------------------------------------
// Wires
// ---------------------------------------------------------------------------

/// The 209 segments of the wire groups Line1 to Line57, group by group in net
/// order and each group in index order. The seven single lines have index -1.
// clang-format off
inline constexpr auto Segments = std::to_array<SegmentSpec>({
    // stage 1 (bit 0)
    { 1,  0, 1440,  660, 1440,  735},
    { 1,  1, 2125,  720, 1425,  720},
    { 1,  2, 2025, 1080, 2025,  720},
    { 1,  3, 2115, 1080, 2025, 1080},
    { 2,  0, 1470, 1200, 1470, 1140},
    { 2,  1, 2115, 1140, 1455, 1140},
    { 2,  2, 1920,  780, 1920, 1140},
    { 2,  3, 2100,  780, 1920,  780},
    { 3,  0, 2295, 1110, 2505, 1110},
    { 3,  1, 2385, 1740, 2385, 1110},
    { 3,  2, 1905, 1740, 2400, 1740},
    { 3,  3, 1905, 2895, 1905, 1725},
    { 3,  4, 2685, 1965, 1905, 1965},
    { 3,  5, 1980, 2145, 1980, 1965},
    { 3,  6, 1980, 2145, 2070, 2145},
    { 3,  7, 1920, 2685, 2055, 2685},
    { 3,  8, 2070, 2895, 1905, 2895},
    { 4, -1, 2295,  750, 2865,  750},
    { 5,  0, 2685, 1095, 2805, 1095},
    { 5,  1, 2805,  855, 2805, 1125},
    { 5,  2, 2865,  840, 2805,  840},
    { 6,  0, 3045,  795, 5700,  795},
    { 6,  1, 5805,  915, 5685,  795},
    { 6,  2, 5805, 6300, 5805,  915},
    // stage 2 (bit 1)
    { 7,  0, 1170, 2325, 1170, 2385},
    { 7,  1, 2685, 2385, 1170, 2385},
    { 7,  2, 1980, 2385, 1980, 2190},
    { 7,  3, 2055, 2205, 1980, 2205},
    { 7,  4, 1785, 2385, 1785, 3135},
    { 7,  5, 2055, 3135, 1785, 3135},
    { 7,  6, 2055, 2745, 1785, 2745},
    { 8, -1, 2235, 2175, 2310, 2175},
    { 9,  0, 2490, 2160, 2610, 2160},
    { 9,  1, 2610, 2310, 2610, 2010},
    { 9,  2, 2670, 2025, 2595, 2025},
    { 9,  3, 2670, 2310, 2610, 2310},
    {10,  0, 2850, 1980, 2925, 1980},
    {10,  1, 2925, 2115, 2925, 1965},
    {10,  2, 2985, 2130, 2925, 2130},
    {11,  0, 2925, 2205, 2925, 2325},
    {11,  1, 2970, 2205, 2925, 2205},
    {11,  2, 2850, 2325, 2925, 2325},
    {12,  0, 3165, 2160, 3255, 2160},
    {12,  1, 3255, 2505, 3255, 2160},
    {12,  2, 4005, 2310, 3270, 2310},
    {12,  3, 3405, 2505, 3255, 2505},
    {13,  0, 1170, 2625, 1170, 2565},
    {13,  1, 3390, 2565, 1170, 2565},
    {13,  2, 1680, 2580, 1680, 3225},
    {13,  3, 2070, 3210, 1665, 3210},
    {13,  4, 2055, 2985, 1680, 2985},
    {13,  5, 3255, 2565, 3255, 2745},
    {13,  6, 4035, 2745, 3255, 2745},
    {14, -1, 3585, 2520, 3690, 2520},
    {15,  0, 3825, 2535, 3945, 2535},
    {15,  1, 3960, 2670, 3960, 2385},
    {15,  2, 4020, 2385, 3945, 2385},
    {15,  3, 4020, 2670, 3945, 2670},
    {16,  0, 4245, 2490, 4245, 2355},
    {16,  1, 4200, 2355, 4260, 2355},
    {16,  2, 4335, 2490, 4260, 2490},
    {17,  0, 4170, 2715, 4260, 2715},
    {17,  1, 4260, 2580, 4260, 2715},
    {17,  2, 4320, 2580, 4260, 2580},
    {18,  0, 4515, 2535, 5415, 2535},
    {18,  1, 5535, 2655, 5400, 2520},
    {18,  2, 5535, 6300, 5535, 2655},
    {19,  0, 2235, 2715, 2820, 2715},
    {19,  1, 2820, 2865, 2820, 2715},
    {19,  2, 2985, 2880, 2805, 2880},
    {20,  0, 2220, 2925, 2400, 2925},
    {20,  1, 2400, 2985, 2400, 2910},
    {20,  2, 2565, 3000, 2415, 3000},
    {21,  0, 2250, 3165, 2415, 3165},
    {21,  1, 2415, 3105, 2400, 3165},
    {21,  2, 2535, 3090, 2415, 3090},
    {22,  0, 2715, 3045, 2805, 3045},
    {22,  1, 2805, 2970, 2805, 3045},
    {22,  2, 2985, 2955, 2805, 2955},
    {23,  0, 3135, 2910, 3255, 2910},
    {23,  1, 3255, 3435, 3255, 2910},
    {23,  2, 1935, 3450, 3255, 3450},
    {23,  3, 1920, 4620, 1920, 3435},
    {23,  4, 2700, 3690, 1920, 3690},
    {23,  5, 1995, 3870, 1995, 3690},
    {23,  6, 1995, 3870, 2085, 3870},
    {23,  7, 1935, 4410, 2070, 4410},
    {23,  8, 2085, 4620, 1920, 4620},
    // stage 3 (bit 2)
    {24,  0,  945, 4050,  945, 4110},
    {24,  1, 2700, 4110,  945, 4110},
    {24,  2, 1995, 4110, 1995, 3915},
    {24,  3, 2070, 3930, 1995, 3930},
    {24,  4, 1800, 4110, 1800, 4860},
    {24,  5, 2070, 4470, 1800, 4470},
    {24,  6, 2070, 4860, 1800, 4860},
    {25, -1, 2250, 3900, 2325, 3900},
    {26,  0, 2505, 3885, 2625, 3885},
    {26,  1, 2625, 4035, 2625, 3735},
    {26,  2, 2685, 3750, 2610, 3750},
    {26,  3, 2685, 4035, 2625, 4035},
    {27,  0, 2865, 3705, 2940, 3705},
    {27,  1, 2940, 3840, 2940, 3690},
    {27,  2, 3000, 3855, 2940, 3855},
    {28,  0, 2940, 3930, 2940, 4050},
    {28,  1, 2865, 4050, 2940, 4050},
    {28,  2, 2985, 3930, 2940, 3930},
    {29,  0, 3180, 3885, 3270, 3885},
    {29,  1, 3270, 4230, 3270, 3885},
    {29,  2, 4020, 4035, 3285, 4035},
    {29,  3, 3420, 4230, 3270, 4230},
    {30, -1, 3600, 4245, 3705, 4245},
    {31,  0, 3840, 4260, 3960, 4260},
    {31,  1, 3975, 4395, 3975, 4110},
    {31,  2, 4035, 4110, 3960, 4110},
    {31,  3, 4035, 4395, 3960, 4395},
    {32,  0, 4215, 4080, 4275, 4080},
    {32,  1, 4260, 4215, 4260, 4080},
    {32,  2, 4350, 4215, 4275, 4215},
    {33,  0, 4185, 4440, 4275, 4440},
    {33,  1, 4275, 4305, 4275, 4440},
    {33,  2, 4335, 4305, 4275, 4305},
    {34,  0, 4530, 4260, 5265, 4260},
    {34,  1, 5265, 6270, 5265, 4260},
    {35,  0,  945, 4350,  945, 4290},
    {35,  1, 3405, 4290,  945, 4290},
    {35,  2, 1695, 4305, 1695, 4950},
    {35,  3, 2085, 4935, 1680, 4935},
    {35,  4, 2070, 4710, 1695, 4710},
    {35,  5, 3270, 4290, 3270, 4470},
    {35,  6, 4050, 4470, 3270, 4470},
    {36,  0, 2250, 4440, 2835, 4440},
    {36,  1, 2835, 4590, 2835, 4440},
    {36,  2, 3000, 4605, 2820, 4605},
    {37,  0, 2235, 4650, 2415, 4650},
    {37,  1, 2415, 4710, 2415, 4635},
    {37,  2, 2580, 4725, 2430, 4725},
    {38,  0, 2265, 4890, 2430, 4890},
    {38,  1, 2430, 4830, 2415, 4890},
    {38,  2, 2550, 4815, 2430, 4815},
    {39,  0, 2730, 4770, 2820, 4770},
    {39,  1, 2820, 4695, 2820, 4770},
    {39,  2, 3000, 4680, 2820, 4680},
    {40,  0, 3150, 4635, 3270, 4635},
    {40,  1, 3270, 5160, 3270, 4635},
    {40,  2, 1950, 5175, 3270, 5175},
    {40,  3, 1935, 6345, 1935, 5160},
    {40,  4, 2715, 5415, 1935, 5415},
    {40,  5, 2010, 5595, 2010, 5415},
    {40,  6, 2010, 5595, 2100, 5595},
    {40,  7, 1950, 6135, 2085, 6135},
    {40,  8, 2100, 6345, 1935, 6345},
    // stage 4 (bit 3)
    {41,  0,  690, 5775,  690, 5835},
    {41,  1, 2715, 5835,  690, 5835},
    {41,  2, 2010, 5835, 2010, 5640},
    {41,  3, 2085, 5655, 2010, 5655},
    {41,  4, 1815, 5835, 1815, 6585},
    {41,  5, 2085, 6585, 1815, 6585},
    {41,  6, 2085, 6195, 1815, 6195},
    {42, -1, 2265, 5625, 2340, 5625},
    {43,  0, 2520, 5610, 2640, 5610},
    {43,  1, 2640, 5760, 2640, 5460},
    {43,  2, 2700, 5475, 2625, 5475},
    {43,  3, 2700, 5760, 2640, 5760},
    {44,  0, 2955, 5565, 2955, 5415},
    {44,  1, 2880, 5430, 2955, 5430},
    {44,  2, 3015, 5580, 2955, 5580},
    {45,  0, 2955, 5655, 2955, 5775},
    {45,  1, 2880, 5775, 2955, 5775},
    {45,  2, 3000, 5655, 2955, 5655},
    {46,  0, 3195, 5610, 3285, 5610},
    {46,  1, 3285, 5955, 3285, 5610},
    {46,  2, 4035, 5760, 3300, 5760},
    {46,  3, 3435, 5955, 3285, 5955},
    {47,  0,  720, 6075,  720, 6015},
    {47,  1, 3420, 6015,  720, 6015},
    {47,  2, 1710, 6030, 1710, 6675},
    {47,  3, 2100, 6660, 1695, 6660},
    {47,  4, 2085, 6435, 1710, 6435},
    {47,  5, 3285, 6015, 3285, 6195},
    {47,  6, 4065, 6195, 3285, 6195},
    {48,  0, 2265, 6165, 2850, 6165},
    {48,  1, 2850, 6315, 2850, 6165},
    {48,  2, 3015, 6330, 2835, 6330},
    {49,  0, 2250, 6375, 2430, 6375},
    {49,  1, 2430, 6435, 2430, 6360},
    {49,  2, 2595, 6450, 2445, 6450},
    {50,  0, 2280, 6615, 2445, 6615},
    {50,  1, 2445, 6555, 2430, 6615},
    {50,  2, 2565, 6540, 2445, 6540},
    {51,  0, 2745, 6495, 2835, 6495},
    {51,  1, 2835, 6420, 2835, 6495},
    {51,  2, 3015, 6405, 2835, 6405},
    {52,  0, 3165, 6360, 3285, 6360},
    {52,  1, 3285, 6885, 3285, 6360},
    {52,  2, 1965, 6900, 3285, 6900},
    {52,  3, 1965, 7035, 1965, 6885},
    {53, -1, 3615, 5970, 3720, 5970},
    {54,  0, 3855, 5985, 3975, 5985},
    {54,  1, 3990, 6120, 3990, 5835},
    {54,  2, 4050, 5835, 3975, 5835},
    {54,  3, 4050, 6120, 3975, 6120},
    {55,  0, 4230, 5805, 4290, 5805},
    {55,  1, 4275, 5940, 4275, 5805},
    {55,  2, 4365, 5940, 4290, 5940},
    {56,  0, 4200, 6165, 4290, 6165},
    {56,  1, 4290, 6030, 4290, 6165},
    {56,  2, 4350, 6030, 4290, 6030},
    {57,  0, 4545, 5985, 4980, 5985},
    {57,  1, 4980, 6270, 4980, 5985},
});
// clang-format on

/// The number of nets, and so of wire groups.
inline constexpr int NetCount = model::LastNet;

/// The number of segments of wire group LineN; 0 for a number outside 1 to 57.
constexpr int segmentCount(int net)
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.net == net ? 1 : 0;
    return count;
}

/// The position in Segments of the first segment of wire group LineN, or -1.
constexpr int firstSegment(int net)
{
    for (std::size_t i = 0; i < Segments.size(); ++i) {
        if (Segments[i].net == net)
            return int(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Picture boxes
// ---------------------------------------------------------------------------

namespace detail {

/// A gate icon of stage 2 and the controls that repeat it in stages 3 and 4.
struct RepeatedIcon {
    std::string_view name; ///< the stage-2 picture box
    int left, top;
    Asset asset;
    std::string_view stage3; ///< element 0 of this array, or a single box
    int stage3Index;
    std::string_view stage4; ///< element 1 of this array
};

inline constexpr int Stage3ShiftX = 15, Stage3ShiftY = 1725;
inline constexpr int Stage4ShiftX = 30, Stage4ShiftY = 3450;

// stage 1 (bit 0): the half adder
// clang-format off
inline constexpr auto Stage1Icons = std::to_array<PictureSpec>({
    {"Picture1", -1, 2520, 1005, Asset::NotIcon},
    {"Picture2", -1, 2100, 645, Asset::OrIcon},
    {"Picture3", -1, 2115, 1020, Asset::AndIcon},
    {"Picture4", -1, 2850, 705, Asset::AndIcon},
});
// clang-format on

// stage 2 (bit 1), repeated in stages 3 and 4: Picture K of stage 2 is the
// array Picture(39-K) there, except that oR stands in for Picture24(0)
// clang-format off
inline constexpr auto RepeatedIcons = std::to_array<RepeatedIcon>({
    {"Picture5", 2040, 2085, Asset::AndIcon, "Picture34", 0, "Picture34"},
    {"Picture6", 2310, 2070, Asset::NotIcon, "Picture33", 0, "Picture33"},
    {"Picture7", 2670, 1905, Asset::AndIcon, "Picture32", 0, "Picture32"},
    {"Picture8", 2685, 2250, Asset::AndIcon, "Picture31", 0, "Picture31"},
    {"Picture9", 2970, 2070, Asset::OrIcon, "Picture30", 0, "Picture30"},
    {"Picture10", 3375, 2445, Asset::AndIcon, "Picture29", 0, "Picture29"},
    {"Picture11", 4005, 2280, Asset::AndIcon, "Picture28", 0, "Picture28"},
    {"Picture12", 4005, 2610, Asset::AndIcon, "Picture27", 0, "Picture27"},
    {"Picture13", 3660, 2430, Asset::NotIcon, "Picture26", 0, "Picture26"},
    {"Picture14", 4305, 2430, Asset::OrIcon, "Picture25", 0, "Picture25"},
    {"Picture15", 2910, 2820, Asset::OrIcon, "oR", -1, "Picture24"},
    {"Picture16", 2505, 2955, Asset::OrIcon, "Picture23", 0, "Picture23"},
    {"Picture17", 2055, 2640, Asset::AndIcon, "Picture22", 0, "Picture22"},
    {"Picture18", 2055, 2850, Asset::AndIcon, "Picture21", 0, "Picture21"},
    {"Picture19", 2070, 3060, Asset::AndIcon, "Picture20", 0, "Picture20"},
});
// clang-format on

// the zoom panel: an arrow for each input and the output, 0 and 1, and the
// three large gate pictures
// clang-format off
inline constexpr auto ZoomPictures = std::to_array<PictureSpec>({
    {"Input_X0", -1, 6045, 3285, Asset::Arrow0},
    {"Input_X1", -1, 6030, 3285, Asset::Arrow1},
    {"Input_ForNot0", -1, 6045, 3585, Asset::Arrow0},
    {"Input_ForNot1", -1, 6045, 3585, Asset::Arrow1},
    {"Input_Y0", -1, 6045, 3960, Asset::Arrow0},
    {"Input_Y1", -1, 6030, 3960, Asset::Arrow1},
    {"And_Gate", -1, 7515, 3315, Asset::AndLarge},
    {"Or_Gate", -1, 7530, 3270, Asset::OrLarge},
    {"Not_Gate", -1, 7500, 3315, Asset::NotLarge},
    {"Output_0", -1, 9045, 3615, Asset::Arrow0},
    {"Output_1", -1, 9045, 3630, Asset::Arrow1},
});
// clang-format on

inline constexpr std::size_t PictureTotal =
    Stage1Icons.size() + 3 * RepeatedIcons.size() + ZoomPictures.size();

constexpr std::array<PictureSpec, PictureTotal> buildPictures()
{
    std::array<PictureSpec, PictureTotal> pictures{};
    std::size_t n = 0;
    for (const PictureSpec &p : Stage1Icons)
        pictures[n++] = p;
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.name, -1, r.left, r.top, r.asset};
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.stage3, r.stage3Index, r.left + Stage3ShiftX, r.top + Stage3ShiftY,
                         r.asset};
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.stage4, 1, r.left + Stage4ShiftX, r.top + Stage4ShiftY, r.asset};
    for (const PictureSpec &p : ZoomPictures)
        pictures[n++] = p;
    return pictures;
}

} // namespace detail

/// The number of gate icons, one per gate; they come first in Pictures.
inline constexpr int GateIconCount = model::GateCount;
/// Position in Pictures of the first zoom-panel picture.
inline constexpr int FirstZoomPicture = GateIconCount;

/// Every picture box: the gate icons of stage 1, stage 2 (Picture5 to
/// Picture19), stage 3 (element 0 of Picture34 down to Picture20, with oR in
/// place of Picture24(0)) and stage 4 (element 1 of the same arrays), then the
/// eleven pictures of the zoom panel.
inline constexpr std::array<PictureSpec, detail::PictureTotal> Pictures = detail::buildPictures();

// ---------------------------------------------------------------------------
// Windowed controls
// ---------------------------------------------------------------------------

/// The text boxes and command buttons, in tab order.
// clang-format off
inline constexpr auto Widgets = std::to_array<WidgetSpec>({
    {"Text1", WidgetKind::TextBox, 7650, 570, 705, 315, "", 2, FontKind::Edit},
    {"Text2", WidgetKind::TextBox, 7650, 975, 720, 315, "", 2, FontKind::Edit},
    {"Command1", WidgetKind::CommandButton, 8445, 930, 870, 360, "คำนวณ", 0, FontKind::Default},
    {"Command2", WidgetKind::CommandButton, 7155, 6390, 1185, 450, "ลำดับที่ผ่านมา", 0,
     FontKind::Default},
    {"Command3", WidgetKind::CommandButton, 8430, 6390, 1140, 450, "ลำดับต่อไป", 0,
     FontKind::Default},
    {"Command4", WidgetKind::CommandButton, 7200, 6960, 2445, 315, "จบการทำงาน", 0,
     FontKind::Default},
});
// clang-format on

// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------

namespace detail {

template <typename Table>
constexpr int findIndexed(const Table &table, std::string_view name, int index)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].index == index && table[i].name == name)
            return int(i);
    }
    return -1;
}

template <typename Table> constexpr int findNamed(const Table &table, std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name)
            return int(i);
    }
    return -1;
}

} // namespace detail

/// Position in Labels of the label name(index), or -1; index -1 for a single
/// control.
constexpr int findLabel(std::string_view name, int index = -1)
{
    return detail::findIndexed(Labels, name, index);
}

/// Position in Shapes of the named shape, or -1.
constexpr int findShape(std::string_view name)
{
    return detail::findNamed(Shapes, name);
}

/// Position in Pictures of the picture box name(index), or -1; index -1 for a
/// single control.
constexpr int findPicture(std::string_view name, int index = -1)
{
    return detail::findIndexed(Pictures, name, index);
}

/// Position in Widgets of the named text box or button, or -1.
constexpr int findWidget(std::string_view name)
{
    return detail::findNamed(Widgets, name);
}

namespace detail {
// Reached only while a consteval look-up is evaluated: a name that is not in
// the tables makes the look-up no constant expression, so the build fails.
inline void thereIsNoControlOfThisName() {}
} // namespace detail

// Positions of controls by their fixed names, found while compiling: a
// misspelt name or a missing element fails the build.

namespace detail {
/// @p at, a position that a look-up found; a look-up that found nothing (-1)
/// is no constant expression.
consteval int found(int at)
{
    if (at < 0)
        thereIsNoControlOfThisName();
    return at;
}
} // namespace detail

/// Position in Labels of name(index); index -1 for a single control.
consteval int label(std::string_view name, int index = -1)
{
    return detail::found(findLabel(name, index));
}

/// Position in Shapes of the named shape.
consteval int shape(std::string_view name)
{
    return detail::found(findShape(name));
}

/// Position in Pictures of name(index); index -1 for a single control.
consteval int picture(std::string_view name, int index = -1)
{
    return detail::found(findPicture(name, index));
}

/// Position in Widgets of the named text box or button.
consteval int widget(std::string_view name)
{
    return detail::found(findWidget(name));
}

/// The main window's text boxes and buttons by their position in Widgets,
/// for the behaviour and the front-ends.
namespace widgets {
inline constexpr int Text1 = widget("Text1");
inline constexpr int Text2 = widget("Text2");
inline constexpr int Command1 = widget("Command1");
inline constexpr int Command2 = widget("Command2");
inline constexpr int Command3 = widget("Command3");
inline constexpr int Command4 = widget("Command4");
} // namespace widgets

// ---------------------------------------------------------------------------
// Invariants of the tables
// ---------------------------------------------------------------------------

namespace detail {

constexpr bool assetsInEnumOrder()
{
    for (std::size_t i = 0; i < Assets.size(); ++i) {
        if (Assets[i].asset != Asset(i))
            return false;
    }
    return true;
}

constexpr bool labelsSortedByLayer()
{
    for (std::size_t i = 1; i < Labels.size(); ++i) {
        if (Labels[i].layer < Labels[i - 1].layer)
            return false;
    }
    return true;
}

/// The segment counts of the wire groups, element N for LineN.
inline constexpr std::array<int, NetCount + 1> ExpectedSegmentCounts{
    0,                            //
    4, 4, 9, 1, 3, 3,             // stage 1, nets 1 to 6
    7, 1, 4, 3, 3, 4, 7, 1, 4, 3, // stage 2, nets 7 to 23
    3, 3, 3, 3, 3, 3, 9,          //
    7, 1, 4, 3, 3, 4, 1, 4, 3, 3, // stage 3, nets 24 to 40
    2, 7, 3, 3, 3, 3, 9,          //
    7, 1, 4, 3, 3, 4, 7, 3, 3, 3, // stage 4, nets 41 to 57
    3, 4, 1, 4, 3, 3, 2,          //
};

inline constexpr std::array<int, 7> SingleLineNets{4, 8, 14, 25, 30, 42, 53};

constexpr bool isSingleLineNet(int net)
{
    for (int n : SingleLineNets) {
        if (n == net)
            return true;
    }
    return false;
}

/// Groups follow each other in net order, each in index order from 0, and a
/// group has index -1 exactly when it is one of the single lines.
constexpr bool segmentsInOrder()
{
    int net = 0;
    int next = 0;
    for (const SegmentSpec &s : Segments) {
        if (s.net != net) {
            if (s.net != net + 1)
                return false;
            net = s.net;
            next = 0;
        }
        const int expected = isSingleLineNet(net) ? (next == 0 ? -1 : -2) : next;
        if (s.index != expected)
            return false;
        ++next;
    }
    return net == NetCount;
}

constexpr bool segmentCountsMatch()
{
    for (int net = 1; net <= NetCount; ++net) {
        if (segmentCount(net) != ExpectedSegmentCounts[std::size_t(net)])
            return false;
    }
    return true;
}

constexpr int singleLineGroups()
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.index == -1 ? 1 : 0;
    return count;
}

constexpr int arrayGroups()
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.index == 0 ? 1 : 0;
    return count;
}

constexpr bool circlesWellFormed()
{
    for (int i = 0; i < CircleCount; ++i) {
        const ShapeSpec &c = Shapes[std::size_t(FirstCircle + i)];
        if (c.kind != ShapeKind::Ellipse || c.border != Magenta || c.borderWidth != 2)
            return false;
    }
    return true;
}

/// The circles are hidden in the order of their names: CC001 to CC048, then
/// Circle_Loop.
constexpr bool circlesInHidingOrder()
{
    for (int i = FirstCircle + 1; i < FirstCircle + CircleCount; ++i) {
        if (!(Shapes[std::size_t(i - 1)].name < Shapes[std::size_t(i)].name))
            return false;
    }
    return true;
}

/// Every gate of the netlist is ringed by one of the circles, and every
/// circle rings exactly one gate.
constexpr bool circlesRingTheNetlistsGates()
{
    for (int i = FirstCircle; i < FirstCircle + CircleCount; ++i) {
        int rows = 0;
        for (const model::Gate_Step &row : model::Netlist)
            rows += row.circle == Shapes[std::size_t(i)].name ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}

constexpr int gateIconsOf(Asset asset)
{
    int count = 0;
    for (int i = 0; i < GateIconCount; ++i)
        count += Pictures[std::size_t(i)].asset == asset ? 1 : 0;
    return count;
}

/// The number at the end of a name such as "Picture24", or -1.
constexpr int trailingNumber(std::string_view name)
{
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start == name.size())
        return -1;
    int value = 0;
    for (std::size_t i = start; i < name.size(); ++i)
        value = value * 10 + (name[i] - '0');
    return value;
}

/// Picture K of stage 2 is repeated by the array Picture(39-K).
constexpr bool repeatedIconsNamedRight()
{
    for (const RepeatedIcon &r : RepeatedIcons) {
        const int counterpart = 39 - trailingNumber(r.name);
        if (trailingNumber(r.stage4) != counterpart)
            return false;
        if (r.stage3Index == 0 && r.stage3 != r.stage4)
            return false;
        if (r.stage3Index != 0 && (r.stage3 != "oR" || r.stage3Index != -1))
            return false;
    }
    return true;
}

/// How often name(index) occurs over all tables of named controls.
constexpr int occurrences(std::string_view name, int index)
{
    int count = 0;
    for (const LabelSpec &l : Labels)
        count += l.index == index && l.name == name ? 1 : 0;
    for (const PictureSpec &p : Pictures)
        count += p.index == index && p.name == name ? 1 : 0;
    if (index == -1) {
        for (const ShapeSpec &s : Shapes)
            count += s.name == name ? 1 : 0;
        for (const WidgetSpec &w : Widgets)
            count += w.name == name ? 1 : 0;
    }
    return count;
}

constexpr bool namesUnique()
{
    for (const LabelSpec &l : Labels) {
        if (occurrences(l.name, l.index) != 1)
            return false;
    }
    for (const PictureSpec &p : Pictures) {
        if (occurrences(p.name, p.index) != 1)
            return false;
    }
    for (const ShapeSpec &s : Shapes) {
        if (occurrences(s.name, -1) != 1)
            return false;
    }
    for (const WidgetSpec &w : Widgets) {
        if (occurrences(w.name, -1) != 1)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::assetsInEnumOrder(), "Assets must follow the order of enum Asset");
static_assert(detail::labelsSortedByLayer(), "Labels must be sorted by layer (painting order)");

static_assert(Segments.size() == 209);
static_assert(detail::segmentsInOrder(),
              "segments: nets 1 to 57 in order, indices from 0, -1 for the single lines");
static_assert(detail::segmentCountsMatch(), "wrong number of segments in a wire group");
static_assert(detail::singleLineGroups() == 7 && detail::arrayGroups() == 50);

static_assert(Shapes.size() == std::size_t(FirstCircle + CircleCount));
static_assert(detail::circlesWellFormed(), "circles are magenta ellipses, 2 pixels wide");
static_assert(detail::circlesInHidingOrder(), "circles: CC001 to CC048, then Circle_Loop");
static_assert(detail::circlesRingTheNetlistsGates(), "one circle for each gate of the netlist");

static_assert(Pictures.size() == std::size_t(GateIconCount) + detail::ZoomPictures.size());
static_assert(detail::gateIconsOf(Asset::AndIcon) == 29);
static_assert(detail::gateIconsOf(Asset::OrIcon) == 13);
static_assert(detail::gateIconsOf(Asset::NotIcon) == 7);
static_assert(detail::repeatedIconsNamedRight(), "Picture K repeats as Picture(39-K)");

static_assert(findLabel("Label49", 0) >= 0 && findLabel("Label49", 2) >= 0);
static_assert(findLabel("Label49", 1) == -1, "Label49 has elements 0 and 2 only");
static_assert(findPicture("Picture24", 0) == -1, "oR stands in for Picture24(0)");
static_assert(findPicture("Picture24", 1) >= 0 && findPicture("oR") >= 0);
static_assert(detail::namesUnique(), "a control name and index occur twice");

// ---------------------------------------------------------------------------
// Rows of controls that the window's behaviour walks
// ---------------------------------------------------------------------------

/// Positions in Labels of elements 0 to 3 of a row of boxes, bit 0 first.
using Row = std::array<int, 4>;

namespace detail {

consteval Row row(std::string_view name)
{
    return {label(name, 0), label(name, 1), label(name, 2), label(name, 3)};
}

} // namespace detail

/// The controls of one operand: its text box, the entry row of its bits,
/// the four stage rows (stage K beside bit stage K; its own bit is element
/// K-1, the diagonal box), the decimal labels beside the stages and its four
/// input nets, bit 0 first.
struct OperandRows {
    int box; ///< position in Widgets
    Row entry;
    std::array<Row, 4> stages;
    Row decimal;
    std::array<int, 4> nets;
};

/// The first operand (Text1) and the second (Text2).
inline constexpr std::array<OperandRows, 2> Operands{{
    {widget("Text1"),
     detail::row("PriDigi"),
     {detail::row("PrimaryGate1"), detail::row("PrimaryGate2"), detail::row("PrimaryGate3"),
      detail::row("PrimaryGate4")},
     detail::row("PriDec"),
     model::FirstOperandNets},
    {widget("Text2"),
     detail::row("SecDigi"),
     {detail::row("SecondaryGate1"), detail::row("SecondaryGate2"), detail::row("SecondaryGate3"),
      detail::row("SecondaryGate4")},
     detail::row("SecDec"),
     model::SecondOperandNets},
}};

/// The answer's bits in the entry area, and at the output of the circuit.
inline constexpr Row AnswerRow = detail::row("Ans_Digi");
inline constexpr Row ResultRow = detail::row("Result");

/// The position in Shapes of the circle that rings gate step 1 to 49, as the
/// netlist names it; element 0 is step 1.
inline constexpr std::array<int, model::GateCount> StepCircles = [] {
    std::array<int, model::GateCount> circles{};
    for (std::size_t i = 0; i < circles.size(); ++i)
        circles[i] = findShape(model::Netlist[i].circle);
    return circles;
}();

/// The gate step (1 to 49) whose circle is @p shape, or 0 for a shape that
/// rings no gate.
constexpr int stepOfCircle(int shape)
{
    for (std::size_t i = 0; i < StepCircles.size(); ++i)
        if (StepCircles[i] == shape)
            return int(i) + 1;
    return 0;
}

/// The gate step (1 to 49) of the gate icon at @p picture: the step whose
/// ring lies nearest around the icon; 0 for a picture that is no gate icon.
constexpr int stepOfGateIcon(int picture)
{
    if (picture < 0 || picture >= GateIconCount)
        return 0;
    const PictureSpec &icon = Pictures[std::size_t(picture)];
    const AssetSpec &size = assetSpec(icon.asset);
    // Doubled centres, in twips.
    const long x = 2L * icon.left + long(size.width) * TwipsPerPixel;
    const long y = 2L * icon.top + long(size.height) * TwipsPerPixel;
    int nearest = 0;
    long best = 0;
    for (std::size_t i = 0; i < StepCircles.size(); ++i) {
        const ShapeSpec &ring = Shapes[std::size_t(StepCircles[i])];
        const long dx = 2L * ring.left + ring.width - x;
        const long dy = 2L * ring.top + ring.height - y;
        const long distance = dx * dx + dy * dy;
        if (nearest == 0 || distance < best) {
            nearest = int(i) + 1;
            best = distance;
        }
    }
    return nearest;
}

namespace detail {

// Each step's ring is nearest to exactly one icon, and that icon shows the
// step's kind of gate.
constexpr bool gateIconsMatchTheSteps()
{
    std::array<int, model::GateCount> icons{};
    for (int picture = 0; picture < GateIconCount; ++picture) {
        const int step = stepOfGateIcon(picture);
        const model::GateKind kind = model::gateStep(step).gate;
        const Asset asset = Pictures[std::size_t(picture)].asset;
        if ((kind == model::GateKind::And) != (asset == Asset::AndIcon) ||
            (kind == model::GateKind::Or) != (asset == Asset::OrIcon))
            return false;
        ++icons[std::size_t(step - 1)];
    }
    for (int n : icons)
        if (n != 1)
            return false;
    return true;
}

} // namespace detail

static_assert(detail::gateIconsMatchTheSteps(), "each ring lies around the icon of its gate");

/// True for the positions in Shapes of the highlight circles.
constexpr bool isCircle(int shape)
{
    return shape >= FirstCircle && shape < FirstCircle + CircleCount;
}

/// The position in Segments of every segment of wire group Line@p net.
struct SegmentRange {
    int first, count;
    constexpr int end() const { return first + count; }
};
constexpr SegmentRange wireGroup(int net)
{
    return {firstSegment(net), segmentCount(net)};
}

/// The first clickable label: a click on it opens the credits box.
inline constexpr int CreditsLink = [] {
    for (std::size_t i = 0; i < Labels.size(); ++i)
        if (Labels[i].clickable)
            return int(i);
    return -1;
}();

namespace detail {

constexpr bool stepCirclesFound()
{
    for (int c : StepCircles)
        if (!isCircle(c))
            return false;
    return true;
}

constexpr int clickableLabels()
{
    int n = 0;
    for (const LabelSpec &l : Labels)
        n += l.clickable ? 1 : 0;
    return n;
}

constexpr bool operandRowsAreBitBoxes()
{
    for (const OperandRows &op : Operands) {
        for (const Row &r : op.stages)
            for (int l : r)
                if (!Labels[std::size_t(l)].border)
                    return false;
        if (Widgets[std::size_t(op.box)].kind != WidgetKind::TextBox)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::stepCirclesFound(), "every step's circle is a highlight circle");
static_assert(detail::clickableLabels() == 1 && CreditsLink == label("Label4"),
              "Label4 is the one clickable label");
static_assert(detail::operandRowsAreBitBoxes());
static_assert(Pictures.size() - detail::ZoomPictures.size() == std::size_t(model::GateCount));

// ---------------------------------------------------------------------------
// Pixel areas
// ---------------------------------------------------------------------------

/// The pixels of a label, a shape and a picture box.
constexpr PixelRect labelRect(int label)
{
    const LabelSpec &s = Labels[std::size_t(label)];
    return pixelRect(s.left, s.top, s.width, s.height);
}
constexpr PixelRect shapeRect(int shape)
{
    const ShapeSpec &s = Shapes[std::size_t(shape)];
    return pixelRect(s.left, s.top, s.width, s.height);
}
constexpr PixelRect pictureRect(int picture)
{
    const PictureSpec &p = Pictures[std::size_t(picture)];
    const AssetSpec &a = assetSpec(p.asset);
    return {toPixels(p.left), toPixels(p.top), a.width, a.height};
}
constexpr PixelRect widgetRect(int widget)
{
    const WidgetSpec &w = Widgets[std::size_t(widget)];
    return pixelRect(w.left, w.top, w.width, w.height);
}

} // namespace layout
