#pragma once

// The Thai names that a screen reader speaks for the main window's
// controls, painted ones included, and the sentence that tells what a step
// did. UTF-8; Qt-free, shared by every front-end.

#include "model/netlist.h"

#include <string>
#include <string_view>

namespace form {

/// Name of the label at position @p label of Labels.
std::string labelAccessibleName(int label);
/// Name of the shape at position @p shape of Shapes (frames, focus, rings).
std::string shapeAccessibleName(int shape);
/// Name of wire group Line@p net.
std::string wireAccessibleName(int net);
/// What a wire group's value reads as: "1 (สีแดง)" or "0".
std::string wireAccessibleValue(bool one);
/// Name of the picture box at position @p picture of Pictures.
std::string pictureAccessibleName(int picture);
/// Name of the text box or button at position @p widget of Widgets.
std::string widgetAccessibleName(int widget);

/// The painted diagram as a whole, and its status line before any step.
inline constexpr std::string_view SurfaceAccessibleName = "แผนภาพวงจรบวกเลข";
inline constexpr std::string_view StatusAccessibleName = "สถานะ";

/// "AND", "OR" or "NOT" as a reader says it in Thai ("เกตแอนด์ (AND)" ...).
std::string gateKindName(model::GateKind kind);

/// What gate step @p row did, for a reader: "ลำดับที่ 1 ขั้นบิตที่ 1: เกตออร์
/// (OR) รับค่า 1 และ 0 ได้ผล 1", from its input and output values.
std::string stepSentence(const model::Gate_Step &row, int input1, int input2, int output);
/// What the answer step showed: "ผลบวกคือ 8".
std::string answerSentence(std::string_view answer);

} // namespace form
