#pragma once

// The Thai names that a screen reader speaks for the main window's
// controls, painted ones included, and the sentences that tell what a press
// did. UTF-8; Qt-free, shared by every front-end. Every text takes its words
// from form/glossary.h.

#include "model/netlist.h"

#include <string>
#include <string_view>

namespace form {

/// Name of the label at position @p label of Labels.
std::string labelAccessibleName(int label);
/// What the label at position @p label says when its caption is @p caption
/// (UTF-8): its name, then the caption that the program wrote into it. A
/// caption of the window's design, "กรอกตัวเลข" or "+", is not said twice.
std::string labelDescription(int label, std::string_view caption);
/// Name of the shape at position @p shape of Shapes (frames, focus, rings).
std::string shapeAccessibleName(int shape);
/// Name of wire group Line@p net, by what the wire carries: a bit of a
/// number, the carry into a bit, a sum bit, or the output of a step's gate.
std::string wireAccessibleName(int net);

/// What a wire shows.
enum class WireState {
    NoValueYet,     ///< nothing has written its net: drawn red as the window opened
    One,            ///< red
    ZeroGateOutput, ///< a gate output of 0: black
    ZeroOperand,    ///< an operand bit of 0: dark purple
};
/// "ค่า 1 สีแดง", "ค่า 0 สีดำ", "ค่า 0 สีม่วงเข้ม" or that it has no
/// value yet.
std::string wireValueText(WireState state);

/// Name of the picture box at position @p picture of Pictures.
std::string pictureAccessibleName(int picture);
/// Name of the text box or button at position @p widget of Widgets.
std::string widgetAccessibleName(int widget);

/// The painted diagram as a whole, and its status line before any step.
inline constexpr std::string_view SurfaceAccessibleName = "แผนภาพวงจรบวกเลข";
inline constexpr std::string_view StatusAccessibleName = "สถานะ";

/// "เกตแอนด์", "เกตออร์" or "เกตน็อต".
std::string_view gateKindName(model::GateKind kind);

/// What an output net is in the sum, or "" for an inner net: "ผลบวกบิต 0",
/// "ตัวทดไปบิต 1", "ตัวทดออกจากบิต 3".
std::string outputRoleName(int net);

/// What gate step @p row did, from its input and output values:
/// "ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 0 ได้ 1"; an output that is
/// a sum bit or a carry is said by its role: "… รับ 1 กับ 1 ผลบวกบิต 0 คือ 1".
std::string stepSentence(const model::Gate_Step &row, int input1, int input2, int output);
/// What follows the last gate when the answer is shown:
/// "ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8".
std::string answerSentence(std::string_view answer);
/// What calculate did: "คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8".
std::string calculateSentence(std::string_view answer);
/// A counter of 50 or more, which replays every gate and the answer:
/// "ลำดับที่ 50 ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8".
std::string pastTheEndSentence(int step, std::string_view answer);

/// Back to step 0, which replays nothing.
inline constexpr std::string_view StepZeroSentence = "ลำดับที่ 0 ยังไม่ถึงเกตแรก";
/// Page Down or Page Up while its button cannot be pressed: before both
/// numbers are typed, after the last gate, before the first.
inline constexpr std::string_view TypeBothNumbersSentence = "กรอกตัวเลขให้ครบทั้งสองช่องก่อน";
inline constexpr std::string_view NoNextStepSentence = "ไล่ครบทุกเกตแล้ว กดปุ่มลำดับต่อไปไม่ได้";
inline constexpr std::string_view NoPreviousStepSentence = "กดปุ่มลำดับที่ผ่านมาไม่ได้";

} // namespace form
