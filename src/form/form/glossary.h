#pragma once

// The words every Thai text of the program uses for the things of the
// circuit, so that what a pupil hears and what a teacher reads name a thing
// the same way. UTF-8; Qt-free, shared by every front-end. The captions the
// window is designed with are left as they are.

#include <string_view>

namespace form::glossary {

/// A gate's input and output, and the arrows of the zoom panel.
inline constexpr std::string_view Input = "ขาเข้า";
inline constexpr std::string_view Output = "ขาออก";

/// The two numbers typed into the boxes, as the frame "กรอกตัวเลข" says.
inline constexpr std::string_view FirstNumber = "ตัวเลขตัวแรก";
inline constexpr std::string_view SecondNumber = "ตัวเลขตัวที่สอง";

/// A bit, numbered 0 to 3 from the right, and the part of the circuit that
/// computes it: "ส่วนของบิต 0" to "ส่วนของบิต 3".
inline constexpr std::string_view Bit = "บิต";
inline constexpr std::string_view PartOfBit = "ส่วนของบิต";
/// The part of bit 0, and the parts of bits 1 to 3.
inline constexpr std::string_view HalfAdder = "วงจรบวกครึ่ง";
inline constexpr std::string_view FullAdder = "วงจรบวกเต็ม";

/// The sum, a bit of it, and a carry.
inline constexpr std::string_view Sum = "ผลบวก";
inline constexpr std::string_view Carry = "ตัวทด";
/// The decimal sum, as the answer shows it.
inline constexpr std::string_view DecimalSum = "ผลบวกในฐานสิบ";

/// A gate step, as the label "ลำดับที่ :" counts it.
inline constexpr std::string_view Step = "ลำดับที่";
/// The three kinds of gate, as a Thai reader says them.
inline constexpr std::string_view AndGate = "เกตแอนด์";
inline constexpr std::string_view OrGate = "เกตออร์";
inline constexpr std::string_view NotGate = "เกตน็อต";

/// A wire of the diagram, the ring around the gate of a step, and the
/// magnified gate at the right.
inline constexpr std::string_view Wire = "สาย";
inline constexpr std::string_view Ring = "วงกลม";
inline constexpr std::string_view ZoomPanel = "แผงขยาย";

/// A value with the colour that shows it, with no brackets, which a screen
/// reader would speak. Every wire is drawn red before anything has computed
/// its net: it then has no value yet.
inline constexpr std::string_view One = "ค่า 1 สีแดง";
inline constexpr std::string_view ZeroBlack = "ค่า 0 สีดำ";
inline constexpr std::string_view ZeroPurple = "ค่า 0 สีม่วงเข้ม";
inline constexpr std::string_view NoValueYet = "ยังไม่มีค่า เป็นสีแดงตั้งแต่เปิดโปรแกรม";

} // namespace form::glossary
