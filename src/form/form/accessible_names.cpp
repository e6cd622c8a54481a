#include "form/accessible_names.h"

#include "layout/tables.h"

namespace form {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The digit at the end of names such as PrimaryGate3.
int trailingDigit(std::string_view name)
{
    return name.empty() ? 0 : name.back() - '0';
}

std::string number(int n)
{
    return std::to_string(n);
}

std::string operandWord(bool first)
{
    return first ? "จำนวนแรก" : "จำนวนที่สอง";
}

// Stage of each panel, shadow and block area, by name and index.
int areaStage(std::string_view name, int index)
{
    if (name == "Label10" || name == "Label6")
        return 1;
    if (name == "Label11" || name == "Label7" || name == "Label8" || name == "Label9")
        return 2;
    if (name == "Label30")
        return index == 0 || index == 2 ? 3 : 4;
    return index == 0 ? 3 : 4; // Label27, Label28, Label29
}

std::string blockWhat(std::string_view name)
{
    if (name == "Label6")
        return "กลุ่มเกตของขั้นบวกครึ่ง";
    if (name == "Label7" || name == "Label27")
        return "กลุ่มเกตเอ็กซ์คลูซีฟออร์ของตัวทดกับบิตของจำนวนแรก";
    if (name == "Label8" || name == "Label28")
        return "กลุ่มเกตเอ็กซ์คลูซีฟออร์กับบิตของจำนวนที่สอง";
    return "กลุ่มเกตของตัวทด";
}

model::GateKind kindOf(layout::Asset asset)
{
    switch (asset) {
    case layout::Asset::AndIcon:
    case layout::Asset::AndLarge:
        return model::GateKind::And;
    case layout::Asset::OrIcon:
    case layout::Asset::OrLarge:
        return model::GateKind::Or;
    default:
        return model::GateKind::Not;
    }
}

} // namespace

std::string labelAccessibleName(int label)
{
    const layout::LabelSpec &spec = layout::Labels.at(std::size_t(label));
    const std::string_view name = spec.name;
    const std::string bit = "บิต " + number(spec.index);
    if (name == "PriDigi" || name == "SecDigi")
        return bit + " ของ" + operandWord(name == "PriDigi");
    if (name == "Ans_Digi")
        return bit + " ของผลบวก";
    if (name == "Result")
        return "ผลลัพธ์ของวงจร " + bit;
    if (startsWith(name, "PrimaryGate") || startsWith(name, "SecondaryGate"))
        return "ขั้นบิตที่ " + number(trailingDigit(name)) + ": " + bit + " ของ" +
               operandWord(startsWith(name, "Primary"));
    if (name == "PriDec" || name == "SecDec")
        return "ขั้นบิตที่ " + number(spec.index + 1) + ": " + operandWord(name == "PriDec") +
               " แบบเลขฐานสิบ";
    if (name == "Answer")
        return "ผลบวกแบบเลขฐานสิบ";
    if (name == "Order")
        return "ลำดับที่ของเกตที่แสดงอยู่";
    if (name == "Label1")
        return "ช่องว่างข้างผลลัพธ์";
    if (spec.layer == layout::Layer::Shadow)
        return "เงาของแผงขั้นบิตที่ " + number(areaStage(name, spec.index));
    if (spec.layer == layout::Layer::Panel)
        return "แผงขั้นบิตที่ " + number(areaStage(name, spec.index));
    if (spec.layer == layout::Layer::Block)
        return "ขั้นบิตที่ " + number(areaStage(name, spec.index)) + ": " + blockWhat(name);
    if (name == "Label49" && spec.index == 2)
        return "เครื่องหมายบวก";
    // Label49(0), Label2, Label3, Label4 say what their caption says.
    return std::string(spec.caption);
}

std::string shapeAccessibleName(int shape)
{
    const layout::ShapeSpec &spec = layout::Shapes.at(std::size_t(shape));
    if (layout::isCircle(shape))
        return "วงเน้นเกตลำดับที่ " + number(layout::stepOfCircle(shape));
    if (spec.name == "Shape1")
        return "เส้นใต้จำนวนที่บวกกัน";
    if (spec.name == "Shape2")
        return "กรอบช่องกรอกตัวเลข";
    if (spec.name == "Shape3")
        return "กรอบผลลัพธ์ของวงจร";
    return "กรอบภาพขยายเกต";
}

std::string wireAccessibleName(int net)
{
    return "สายสัญญาณเส้นที่ " + number(net);
}

std::string wireAccessibleValue(bool one)
{
    return one ? "1 (สีแดง)" : "0";
}

std::string gateKindName(model::GateKind kind)
{
    switch (kind) {
    case model::GateKind::And:
        return "เกตแอนด์ (AND)";
    case model::GateKind::Or:
        return "เกตออร์ (OR)";
    case model::GateKind::Not:
        return "เกตน็อต (NOT)";
    }
    return {};
}

std::string pictureAccessibleName(int picture)
{
    const layout::PictureSpec &spec = layout::Pictures.at(std::size_t(picture));
    if (picture < layout::GateIconCount) {
        int stage = 2;
        if (picture < 4)
            stage = 1;
        else if (spec.name == "oR" || spec.index == 0)
            stage = 3;
        else if (spec.index == 1)
            stage = 4;
        return gateKindName(kindOf(spec.asset)) + " ในขั้นบิตที่ " + number(stage);
    }
    const std::string_view name = spec.name;
    if (name == "And_Gate" || name == "Or_Gate" || name == "Not_Gate")
        return "ภาพขยาย" + gateKindName(kindOf(spec.asset));
    const std::string value =
        spec.asset == layout::Asset::Arrow1 ? "ค่า 1 (ลูกศรแดง)" : "ค่า 0 (ลูกศรดำ)";
    std::string where;
    if (startsWith(name, "Input_X"))
        where = "อินพุตแรก";
    else if (startsWith(name, "Input_Y"))
        where = "อินพุตที่สอง";
    else if (startsWith(name, "Input_ForNot"))
        where = "อินพุตของเกตน็อต";
    else
        where = "เอาต์พุต";
    return where + " " + value;
}

std::string widgetAccessibleName(int widget)
{
    const layout::WidgetSpec &spec = layout::Widgets.at(std::size_t(widget));
    if (spec.name == "Text1")
        return "จำนวนแรก (ไม่เกินสองตัวอักษร)";
    if (spec.name == "Text2")
        return "จำนวนที่สอง (ไม่เกินสองตัวอักษร)";
    return std::string(spec.caption);
}

std::string stepSentence(const model::Gate_Step &row, int input1, int input2, int output)
{
    const std::string inputs = row.gate == model::GateKind::Not
                                   ? number(input1)
                                   : number(input1) + " และ " + number(input2);
    return "ลำดับที่ " + number(row.step) + " ขั้นบิตที่ " + number(row.stage) + ": " +
           gateKindName(row.gate) + " รับค่า " + inputs + " ได้ผล " + number(output);
}

std::string answerSentence(std::string_view answer)
{
    return "ผลบวกคือ " + std::string(answer);
}

} // namespace form
