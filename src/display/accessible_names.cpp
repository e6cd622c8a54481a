/*
 * Builds the spoken Thai names from the layout tables. Each public function that takes a position
 * reads the entry with at(), which throws when the position is out of range, and picks a phrase by
 * the entry's name, index, layer or asset. Nothing is stored, so the result depends on the tables
 * alone. For labels the order of the tests counts: exact names come first, then the layer, and the
 * caption is the last resort.
 */
#include "display/accessible_names.h"
#include "display/text.h"

#include "display/layout_data.h"

namespace display {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr cuts the count to what is there, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The digit at the end of names such as PrimaryGate3.
int trailingDigit(std::string_view name)
{
    // Reads one digit only: PrimaryGate3 gives '3' - '0' = 3. The empty test guards back(), which
    // is undefined on an empty view.
    return name.empty() ? 0 : name.back() - '0';
}

QString operandWord(bool first)
{
    return first ? QStringLiteral("จำนวนแรก") : QStringLiteral("จำนวนที่สอง");
}

// Stage of each panel, shadow and block area, by name and index.
int areaStage(std::string_view name, int index)
{
    if (name == "Label10" || name == "Label6")
        return 1;
    if (name == "Label11" || name == "Label7" || name == "Label8" || name == "Label9")
        return 2;
    // This array alternates between the stages: elements 0 and 2 lie in stage 3, the others in
    // stage 4.
    if (name == "Label30")
        return index == 0 || index == 2 ? 3 : 4;
    return index == 0 ? 3 : 4; // Label27, Label28, Label29
}

QString blockWhat(std::string_view name)
{
    if (name == "Label6")
        return QStringLiteral("กลุ่มเกตของขั้นบวกครึ่ง");
    if (name == "Label7" || name == "Label27")
        return QStringLiteral("กลุ่มเกตเอ็กซ์คลูซีฟออร์ของตัวทดกับบิตของจำนวนแรก");
    if (name == "Label8" || name == "Label28")
        return QStringLiteral("กลุ่มเกตเอ็กซ์คลูซีฟออร์กับบิตของจำนวนที่สอง");
    // A block with no name matched above is described as the gate group of the carry.
    return QStringLiteral("กลุ่มเกตของตัวทด");
}

} // namespace

QString labelAccessibleName(int label)
{
    const LabelSpec &spec = Labels.at(std::size_t(label));
    const std::string_view name = spec.name;
    const QString bit = QStringLiteral("บิต %1").arg(spec.index);
    if (name == "PriDigi" || name == "SecDigi")
        return QStringLiteral("%1 ของ%2").arg(bit, operandWord(name == "PriDigi"));
    if (name == "Ans_Digi")
        return QStringLiteral("%1 ของผลบวก").arg(bit);
    if (name == "Result")
        return QStringLiteral("ผลลัพธ์ของวงจร %1").arg(bit);
    // PrimaryGate3 with index 0 reads as stage 3, bit 0 of the first number. The stage fills %1
    // first; the two strings then fill %2 and %3 in one call.
    if (startsWith(name, "PrimaryGate") || startsWith(name, "SecondaryGate"))
        return QStringLiteral("ขั้นบิตที่ %1: %2 ของ%3")
            .arg(trailingDigit(name))
            .arg(bit, operandWord(startsWith(name, "Primary")));
    // The index counts from 0 and stages from 1, so element 0 is spoken as stage 1.
    if (name == "PriDec" || name == "SecDec")
        return QStringLiteral("ขั้นบิตที่ %1: %2 แบบเลขฐานสิบ")
            .arg(spec.index + 1)
            .arg(operandWord(name == "PriDec"));
    if (name == "Answer")
        return QStringLiteral("ผลบวกแบบเลขฐานสิบ");
    if (name == "Order")
        return QStringLiteral("ลำดับที่ของเกตที่แสดงอยู่");
    if (name == "Label1")
        return QStringLiteral("ช่องว่างข้างผลลัพธ์");
    // From here the layer decides the wording, while areaStage still finds the stage by name and
    // index.
    if (spec.layer == Layer::Shadow)
        return QStringLiteral("เงาของแผงขั้นบิตที่ %1").arg(areaStage(name, spec.index));
    if (spec.layer == Layer::Panel)
        return QStringLiteral("แผงขั้นบิตที่ %1").arg(areaStage(name, spec.index));
    if (spec.layer == Layer::Block)
        return QStringLiteral("ขั้นบิตที่ %1: %2").arg(areaStage(name, spec.index)).arg(blockWhat(name));
    if (name == "Label49" && spec.index == 2)
        return QStringLiteral("เครื่องหมายบวก");
    // Label49(0), Label2, Label3, Label4 say what their caption says.
    return toQString(spec.caption);
}

QString shapeAccessibleName(int shape)
{
    const ShapeSpec &spec = Shapes.at(std::size_t(shape));
    if (shape >= FirstCircle && shape < FirstCircle + CircleCount) {
        // CC001..CC008 ring steps 1..8, Circle_Loop step 9, CCn from 9 on step n+1.
        const int number = shape - FirstCircle + 1;
        // Circle_Loop is matched by name because counting can't give 9: number 8 stays step 8, and
        // number 9 becomes step 10.
        const int step = spec.name == "Circle_Loop" ? 9 : number < 9 ? number : number + 1;
        return QStringLiteral("วงเน้นเกตลำดับที่ %1").arg(step);
    }
    if (spec.name == "Shape1")
        return QStringLiteral("เส้นใต้จำนวนที่บวกกัน");
    if (spec.name == "Shape2")
        return QStringLiteral("กรอบช่องกรอกตัวเลข");
    if (spec.name == "Shape3")
        return QStringLiteral("กรอบผลลัพธ์ของวงจร");
    return QStringLiteral("กรอบภาพขยายเกต");
}

QString wireAccessibleName(int net)
{
    return QStringLiteral("สายสัญญาณเส้นที่ %1").arg(net);
}

QString gateKindName(Asset icon)
{
    switch (icon) {
    case Asset::AndIcon:
    case Asset::AndLarge:
        return QStringLiteral("เกตแอนด์ (AND)");
    case Asset::OrIcon:
    case Asset::OrLarge:
        return QStringLiteral("เกตออร์ (OR)");
    case Asset::NotIcon:
    case Asset::NotLarge:
        return QStringLiteral("เกตน็อต (NOT)");
    // Assets that are not gates, such as the arrows, give an empty string.
    default:
        return {};
    }
}

QString pictureAccessibleName(int picture)
{
    const PictureSpec &spec = Pictures.at(std::size_t(picture));
    // The gate icons come first in Pictures. The first four are stage 1 whatever their index;
    // after them "oR" or index 0 means stage 3, index 1 stage 4, and the rest keep the initial 2.
    if (picture < GateIconCount) {
        int stage = 2;
        if (picture < 4)
            stage = 1;
        else if (spec.name == "oR" || spec.index == 0)
            stage = 3;
        else if (spec.index == 1)
            stage = 4;
        return QStringLiteral("%1 ในขั้นบิตที่ %2").arg(gateKindName(spec.asset)).arg(stage);
    }
    const std::string_view name = spec.name;
    if (name == "And_Gate" || name == "Or_Gate" || name == "Not_Gate")
        return QStringLiteral("ภาพขยาย%1").arg(gateKindName(spec.asset));
    // The value is read from the asset in the table: Arrow1 is spoken as 1, any other asset as 0.
    const QString value = spec.asset == Asset::Arrow1 ? QStringLiteral("ค่า 1 (ลูกศรแดง)")
                                                      : QStringLiteral("ค่า 0 (ลูกศรดำ)");
    QString where;
    // A name with none of the three input prefixes is spoken as the output.
    if (startsWith(name, "Input_X"))
        where = QStringLiteral("อินพุตแรก");
    else if (startsWith(name, "Input_Y"))
        where = QStringLiteral("อินพุตที่สอง");
    else if (startsWith(name, "Input_ForNot"))
        where = QStringLiteral("อินพุตของเกตน็อต");
    else
        where = QStringLiteral("เอาต์พุต");
    return QStringLiteral("%1 %2").arg(where, value);
}

QString widgetAccessibleName(int widget)
{
    const WidgetSpec &spec = Widgets.at(std::size_t(widget));
    // The two text boxes get fixed names that also tell the length limit; other widgets are spoken
    // by their caption.
    if (spec.name == "Text1")
        return QStringLiteral("จำนวนแรก (ไม่เกินสองตัวอักษร)");
    if (spec.name == "Text2")
        return QStringLiteral("จำนวนที่สอง (ไม่เกินสองตัวอักษร)");
    return toQString(spec.caption);
}

} // namespace display
