/*
 * Builds the Thai phrases for the window's controls by joining glossary words with facts from the
 * layout tables and the circuit model. Small helpers make fragments such as a bit, a part or a
 * step; the public functions look up a table row by position, choose a phrase from its name,
 * index, layer or asset, and join the fragments. Nothing is stored between calls, and a position
 * outside its table throws from at().
 */
#include "form/accessible_names.h"

#include "form/glossary.h"
#include "layout/tables.h"

namespace form {

namespace g = glossary;

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The digit at the end of names such as PrimaryGate3.
int trailingDigit(std::string_view name)
{
    // Reads one character without checking that it is a digit: PrimaryGate3 gives 3, and an empty
    // name gives 0.
    return name.empty() ? 0 : name.back() - '0';
}

std::string number(int n)
{
    return std::to_string(n);
}

// Lets a literal or a string be followed by a glossary word, which is a string_view. A chain that
// begins with a glossary word goes through words() first, because a string_view does not become a
// std::string by itself.
std::string operator+(std::string text, std::string_view more)
{
    text.append(more);
    return text;
}

std::string words(std::string_view first)
{
    return std::string(first);
}

std::string bit(int k)
{
    return words(g::Bit) + " " + number(k);
}

std::string part(int k)
{
    return words(g::PartOfBit) + " " + number(k);
}

std::string_view numberWord(bool first)
{
    return first ? g::FirstNumber : g::SecondNumber;
}

std::string step(int n)
{
    return words(g::Step) + " " + number(n);
}

// The bit whose part holds each panel, shadow and block area, by name and
// index.
int areaBit(std::string_view name, int index)
{
    if (name == "Label10" || name == "Label6")
        return 0;
    if (name == "Label11" || name == "Label7" || name == "Label8" || name == "Label9")
        return 1;
    // Here indexes 0 and 2 belong to bit 2 and the others to bit 3, unlike the names handled last,
    // where index 0 alone is bit 2.
    if (name == "Label30")
        return index == 0 || index == 2 ? 2 : 3;
    return index == 0 ? 2 : 3; // Label27, Label28, Label29
}

// The group of gates a block area frames. The circuit has no exclusive-or
// gate: a full adder's sum bit is computed by two groups of five gates.
std::string blockWhat(std::string_view name)
{
    if (name == "Label6")
        return words(g::HalfAdder);
    if (name == "Label7" || name == "Label27")
        return "เกตชุดแรกของ" + g::Sum;
    if (name == "Label8" || name == "Label28")
        return "เกตชุดที่สองของ" + g::Sum;
    return "เกตของ" + g::Carry;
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
    // Assets not listed, arrows included, end up as Not, so ask this about gate pictures only, as
    // pictureAccessibleName does.
    default:
        return model::GateKind::Not;
    }
}

// The bit of an operand net, or -1.
int operandBit(const std::array<int, 4> &nets, int net)
{
    for (std::size_t k = 0; k < nets.size(); ++k)
        if (nets[k] == net)
            return int(k);
    return -1;
}

} // namespace

std::string labelAccessibleName(int label)
{
    const layout::LabelSpec &spec = layout::Labels.at(std::size_t(label));
    const std::string_view name = spec.name;
    if (name == "PriDigi" || name == "SecDigi")
        return bit(spec.index) + " ของ" + numberWord(name == "PriDigi");
    if (name == "Ans_Digi")
        return bit(spec.index) + " ของ" + g::Sum;
    if (name == "Result")
        return "แถวผลลัพธ์ " + bit(spec.index) + " ของ" + g::Sum;
    // The digit in the name counts parts from 1 and is lowered to count from 0, while the index
    // gives the bit: PrimaryGate3 with index 1 is the box of bit 1 in part 2.
    if (startsWith(name, "PrimaryGate") || startsWith(name, "SecondaryGate"))
        return part(trailingDigit(name) - 1) + " กล่อง" + bit(spec.index) + " ของ" +
               numberWord(startsWith(name, "Primary"));
    if (name == "PriDec" || name == "SecDec")
        return part(spec.index) + " " + numberWord(name == "PriDec") + "ในฐานสิบ";
    if (name == "Answer")
        return words(g::DecimalSum);
    if (name == "Order")
        return words(g::Step) + "ปัจจุบัน";
    if (name == "Label1")
        return "ช่องว่างข้างแถวผลลัพธ์";
    if (spec.layer == layout::Layer::Shadow)
        return "เงาใต้แผง" + part(areaBit(name, spec.index));
    if (spec.layer == layout::Layer::Panel)
        return "แผง" + part(areaBit(name, spec.index));
    if (spec.layer == layout::Layer::Block)
        return part(areaBit(name, spec.index)) + " " + blockWhat(name);
    if (name == "Label49" && spec.index == 2)
        return "เครื่องหมายบวก";
    // Label49(0), Label2, Label3, Label4 say what their caption says, less
    // the colon that ends "ลำดับที่ :" and "เกี่ยวกับผู้จัดทำ :": a screen
    // reader would speak it.
    std::string_view caption = spec.caption;
    // Both characters of the suffix are ASCII, so cutting two bytes cannot split a Thai character
    // in UTF-8.
    if (caption.ends_with(" :"))
        caption.remove_suffix(2);
    return std::string(caption);
}

std::string labelDescription(int label, std::string_view caption)
{
    std::string text = labelAccessibleName(label);
    // A caption of the window's design is already said by the name.
    const bool written = layout::Labels.at(std::size_t(label)).caption.find_first_not_of(' ') ==
                         std::string_view::npos;
    // Added when the designed caption is blank and the present one is not: a box designed blank
    // and now holding 1 is read as its name and 1, but by name alone once it holds just spaces.
    if (written && caption.find_first_not_of(' ') != std::string_view::npos)
        text += " " + caption;
    return text;
}

std::string shapeAccessibleName(int shape)
{
    const layout::ShapeSpec &spec = layout::Shapes.at(std::size_t(shape));
    if (layout::isCircle(shape))
        return words(g::Ring) + "รอบเกต" + step(layout::stepOfCircle(shape));
    if (spec.name == "Shape1")
        return "เส้นใต้ตัวเลขที่บวกกัน";
    if (spec.name == "Shape2")
        return "กรอบช่องกรอกตัวเลข";
    if (spec.name == "Shape3")
        return "กรอบแถวผลลัพธ์";
    return "กรอบ" + g::ZoomPanel;
}

std::string outputRoleName(int net)
{
    const model::OutputRole role = model::outputRole(net);
    switch (role.role) {
    case model::NetRole::SumBit:
        return words(g::Sum) + bit(role.bit);
    case model::NetRole::CarryIn:
        return words(g::Carry) + "ไป" + bit(role.bit);
    case model::NetRole::CarryOut:
        return words(g::Carry) + "ออกจาก" + bit(role.bit);
    case model::NetRole::Inner:
        break;
    }
    // The empty string marks an inner net; wireAccessibleName and stepSentence test for it to
    // choose another wording.
    return {};
}

std::string wireAccessibleName(int net)
{
    // Operand nets are looked for first and roles second, so writerStep is asked just about a net
    // that is neither.
    for (bool first : {true, false}) {
        const int k = operandBit(first ? model::FirstOperandNets : model::SecondOperandNets, net);
        if (k >= 0)
            return words(g::Wire) + bit(k) + " ของ" + numberWord(first);
    }
    const std::string role = outputRoleName(net);
    if (!role.empty())
        return words(g::Wire) + role;
    return words(g::Wire) + g::Output + "ของเกต" + step(model::writerStep(net));
}

std::string wireValueText(WireState state)
{
    switch (state) {
    case WireState::NoValueYet:
        return words(g::NoValueYet);
    case WireState::One:
        return words(g::One);
    case WireState::ZeroGateOutput:
        return words(g::ZeroBlack);
    case WireState::ZeroOperand:
        return words(g::ZeroPurple);
    }
    return {};
}

std::string_view gateKindName(model::GateKind kind)
{
    switch (kind) {
    case model::GateKind::And:
        return g::AndGate;
    case model::GateKind::Or:
        return g::OrGate;
    case model::GateKind::Not:
        return g::NotGate;
    }
    return {};
}

std::string pictureAccessibleName(int picture)
{
    const layout::PictureSpec &spec = layout::Pictures.at(std::size_t(picture));
    // The gate icons fill the first GateIconCount positions, and the position gives the step.
    if (picture < layout::GateIconCount)
        return step(layout::stepOfGateIcon(picture)) + " " + gateKindName(kindOf(spec.asset));
    const std::string_view name = spec.name;
    if (name == "And_Gate" || name == "Or_Gate" || name == "Not_Gate")
        return words(gateKindName(kindOf(spec.asset))) + "ใน" + g::ZoomPanel;
    // What remains is treated as an arrow: Arrow1 is read as one, a different asset as a black
    // zero. The name's prefix then tells the input, and a name with none of the prefixes counts as
    // an output.
    const std::string_view value = spec.asset == layout::Asset::Arrow1 ? g::One : g::ZeroBlack;
    std::string where = "ลูกศร";
    if (startsWith(name, "Input_X"))
        where += words(g::Input) + "แรก";
    else if (startsWith(name, "Input_Y"))
        where += words(g::Input) + "ที่สอง";
    else if (startsWith(name, "Input_ForNot"))
        where += words(g::Input) + "ของ" + g::NotGate;
    else
        where += g::Output;
    return where + " " + value;
}

std::string widgetAccessibleName(int widget)
{
    const layout::WidgetSpec &spec = layout::Widgets.at(std::size_t(widget));
    if (spec.name == "Text1" || spec.name == "Text2")
        return words(numberWord(spec.name == "Text1")) + " ไม่เกินสองหลัก";
    return std::string(spec.caption);
}

std::string stepSentence(const model::Gate_Step &row, int input1, int input2, int output)
{
    // Stages count from 1 and bits from 0, so stage 2 is spoken as the part of bit 1.
    std::string sentence = step(row.step) + " " + part(row.stage - 1) + " " +
                           gateKindName(row.gate) + " รับ " + number(input1);
    // A NOT gate has one input, so the value passed as input2 is left out of the sentence.
    if (row.gate != model::GateKind::Not)
        sentence += " กับ " + number(input2);
    const std::string role = outputRoleName(row.output);
    if (role.empty())
        return sentence + " ได้ " + number(output);
    return sentence + " " + role + " คือ " + number(output);
}

std::string answerSentence(std::string_view answer)
{
    // The shared ending of the two sentences below, which put their own words in front.
    // calculateSentence adds no space, so its word and this text run together as one phrase.
    return "ครบทุกเกตแล้ว " + g::DecimalSum + "คือ " + answer;
}

std::string calculateSentence(std::string_view answer)
{
    return "คำนวณ" + answerSentence(answer);
}

std::string pastTheEndSentence(int n, std::string_view answer)
{
    return step(n) + " " + answerSentence(answer);
}

} // namespace form
