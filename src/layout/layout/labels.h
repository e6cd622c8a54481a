#pragma once

// Every windowless label of the main window as constexpr data: the shadows
// and panels of the four bit stages, their block areas, the operand entry
// area, the bit boxes, the result row, the step counter and the credit line.
// Places and sizes in twips (see types.h).

#include "layout/types.h"
#include "layout/version.h"

#include <array>
#include <string_view>

namespace layout {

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

} // namespace layout
