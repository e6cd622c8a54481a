/*
 * Keeps the state of the window's controls in memory and changes it in answer to events. Typed
 * text goes into bit captions, writing a caption recolours its row's bit boxes, and the diagonal
 * captions then feed the operand nets in Signal_Table. Button presses go to m_navigation, which
 * holds this form both as its display and as its button controls and reports back through the
 * overridden methods. After a replay, announceReplay() turns what showCircle() and Show_Answer()
 * left behind into a sentence and clears it. The setters never notify anyone: a front-end learns
 * of changes by calling takeChanges(), which compares the state with what it last reported.
 */
#include "form/main_form.h"

#include "form/accessible_names.h"
#include "form/text.h"
#include "operands/number_routines.h"

#include <algorithm>

namespace form {

namespace {

using layout::Colour;

// The controls the behaviour drives, found while compiling.
using layout::widgets::Command1;
using layout::widgets::Command2;
using layout::widgets::Command3;
using layout::widgets::Command4;
using layout::widgets::Text1;
using layout::widgets::Text2;
constexpr int Answer = layout::label("Answer");
constexpr int Order = layout::label("Order");
constexpr int ZoomFocus = layout::shape("Zoom_Focus");

// A NOT gate has its own pair of input pictures, while AND and OR use the X and Y pairs. Once a
// gate has been drawn, at most one picture of each pair is visible.
constexpr int InputX0 = layout::picture("Input_X0");
constexpr int InputX1 = layout::picture("Input_X1");
constexpr int InputForNot0 = layout::picture("Input_ForNot0");
constexpr int InputForNot1 = layout::picture("Input_ForNot1");
constexpr int InputY0 = layout::picture("Input_Y0");
constexpr int InputY1 = layout::picture("Input_Y1");
constexpr int AndGate = layout::picture("And_Gate");
constexpr int OrGate = layout::picture("Or_Gate");
constexpr int NotGate = layout::picture("Not_Gate");
constexpr int Output0 = layout::picture("Output_0");
constexpr int Output1 = layout::picture("Output_1");

const layout::OperandRows &Primary = layout::Operands[0];
const layout::OperandRows &Secondary = layout::Operands[1];

// Which caption-change handling a label has: none, that of a stage row of
// an operand, or that of the result row.
struct CaptionHandling {
    // None is the default, so a label that the table below does not fill in gets no handling.
    enum Kind { None, StageRow, ResultRow } kind = None;
    int operand = 0; ///< 0 or 1, for a stage row
    int stage = 0;   ///< K - 1, for a stage row
};

// Maps each label position to its handling, so a caption write needs one lookup instead of a
// search through the rows. The stage stored is that of the row the label stands in, not the
// label's column within the row.
constexpr std::array<CaptionHandling, layout::Labels.size()> CaptionHandlings = [] {
    std::array<CaptionHandling, layout::Labels.size()> handling{};
    for (int op = 0; op < 2; ++op)
        for (int k = 0; k < 4; ++k)
            for (int label : layout::Operands[std::size_t(op)].stages[std::size_t(k)])
                handling[std::size_t(label)] = {CaptionHandling::StageRow, op, k};
    for (int label : layout::ResultRow)
        handling[std::size_t(label)] = {CaptionHandling::ResultRow, 0, 0};
    return handling;
}();

constexpr std::u16string_view One = u"1";

// The colours of a coloured bit box: white on red for exactly "1", white on
// window text for anything else.
Colour bitBack(std::u16string_view caption)
{
    // The comparison is with the whole caption, so an empty caption or "10" gets the window text
    // colour, just as "0" does.
    return caption == One ? layout::Red : layout::WindowText;
}

std::u16string numberText(double value)
{
    return asciiToUtf16(operands::Number_Text(value));
}

// Appends the position of each element that differs and brings the told copy up to date in the
// same pass, so the next call reports only later differences. Both containers must have the same
// length, since the index runs over the first one only.
template <typename Values, typename Same>
void collect(const Values &now, Values &told, std::vector<int> &changed, Same same)
{
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!same(now[i], told[i])) {
            changed.push_back(int(i));
            told[i] = now[i];
        }
    }
}

} // namespace

// Members are built in the order the class declares them. Signal_Table therefore exists when
// m_navigation receives it, but the label and wire vectors do not, so the constructor of
// StepNavigation must not call back into the form.
MainForm::MainForm(WindowSystem &windowSystem)
    : m_windowSystem(windowSystem)
    , m_navigation(Signal_Table, *this, *this)
{
    // The design state: every caption and colour of the tables, every wire
    // red (although every net is 0), every ring, picture and button shown
    // and enabled, both boxes empty.
    m_labels.reserve(layout::Labels.size());
    // Pushing in table order makes a position in Labels valid as an index here. The captions
    // bypass setCaption(), so the design colours hold until the first caption write to a row
    // recolours it.
    for (const layout::LabelSpec &spec : layout::Labels)
        m_labels.push_back({utf16(spec.caption), spec.back, spec.fore});
    m_segments.assign(layout::Segments.size(), layout::Red);
    m_shapes.fill(true);
    m_pictures.fill(true);
    m_enabled.fill(true);
    // The told copy starts equal to the state, so the first takeChanges() leaves out the design
    // state, which the front-end must already have built from the tables.
    m_told = {m_labels, m_segments, m_shapes, m_pictures, m_enabled};
}

// ---------------------------------------------------------------------------
// Setters: the only writers of the controls' state

void MainForm::setCaption(int label, std::u16string caption)
{
    // The caption has to be stored first because captionChanged() reads it back. The checked
    // access also throws for a bad position before captionChanged() uses it as an unchecked index.
    m_labels.at(std::size_t(label)).caption = std::move(caption);
    captionChanged(label);
}

void MainForm::setColours(int label, Colour back, Colour fore)
{
    LabelState &state = m_labels.at(std::size_t(label));
    state.back = back;
    state.fore = fore;
}

// The segments of one net lie next to each other in the table, so a start and a count are enough
// to colour the whole wire.
void MainForm::setWireGroupColour(int net, Colour colour)
{
    const layout::SegmentRange group = layout::wireGroup(net);
    std::fill_n(m_segments.begin() + group.first, group.count, colour);
}

void MainForm::setShapeVisible(int shape, bool visible)
{
    m_shapes.at(std::size_t(shape)) = visible;
}

void MainForm::setPictureVisible(int picture, bool visible)
{
    m_pictures.at(std::size_t(picture)) = visible;
}

void MainForm::setEnabled(int widget, bool enabled)
{
    m_enabled.at(std::size_t(widget)) = enabled;
}

// Caption and colours are compared separately: a bit box going from "0" to "1" appears in both
// lists, while a plain label with new text appears in the first only.
Changes MainForm::takeChanges()
{
    Changes changes;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const LabelState &now = m_labels[i];
        LabelState &told = m_told.labels[i];
        if (now.caption != told.caption) {
            changes.captions.push_back(int(i));
            told.caption = now.caption;
        }
        if (now.back != told.back || now.fore != told.fore) {
            changes.colours.push_back(int(i));
            told.back = now.back;
            told.fore = now.fore;
        }
    }
    const auto same = [](const auto &a, const auto &b) { return a == b; };
    collect(m_segments, m_told.segments, changes.segments, same);
    collect(m_shapes, m_told.shapes, changes.shapes, same);
    collect(m_pictures, m_told.pictures, changes.pictures, same);
    collect(m_enabled, m_told.enabled, changes.buttons, same);
    // The sentence is reported by a flag and not by comparing texts, so the same sentence
    // announced twice in a row is delivered twice. Two announcements between calls leave only the
    // later one.
    changes.sentence = m_sentencePending;
    m_sentencePending = false;
    return changes;
}

// ---------------------------------------------------------------------------
// Bit box colouring: runs inside every caption write

void MainForm::captionChanged(int label)
{
    // Only colours are written from here, never captions, so a caption write cannot set off
    // another one.
    const CaptionHandling &handling = CaptionHandlings[std::size_t(label)];
    switch (handling.kind) {
    case CaptionHandling::None:
        break;
    case CaptionHandling::StageRow: {
        // Whichever element changed, stage row K recolours column K-1 of its
        // operand in all four stages by its own diagonal box.
        const layout::OperandRows &op = layout::Operands[std::size_t(handling.operand)];
        // For example, with k = 2 a write to any box of stages[2] reads the caption of
        // stages[2][2] and colours box 2 of stages[0] to stages[3].
        const std::size_t k = std::size_t(handling.stage);
        const Colour back = bitBack(caption(op.stages[k][k]));
        for (const layout::Row &row : op.stages)
            setColours(row[k], back, layout::White);
        break;
    }
    case CaptionHandling::ResultRow:
        for (int box : layout::ResultRow)
            setColours(box, bitBack(caption(box)), layout::White);
        break;
    }
}

// ---------------------------------------------------------------------------
// Start-up and exit

void MainForm::Form_Load()
{
    setEnabled(Command2, false);
    setEnabled(Command3, false);
    m_windowSystem.centreOnScreen();
    // The joined text is empty only when both boxes are. Text1_Change() is stricter and hides the
    // panel as soon as either box is empty.
    if ((text(Text1) + text(Text2)).empty())
        Disable_the_Visual_of_Logic_Gates();
    INVISIBLECIRCLE();
}

void MainForm::Command4_Click()
{
    m_windowSystem.endProgram();
}

void MainForm::Label4_Click()
{
    m_windowSystem.showCredits();
}

void MainForm::labelClicked(int label)
{
    if (label == layout::CreditsLink)
        Label4_Click();
}

// ---------------------------------------------------------------------------
// Operand entry

void MainForm::updateNextButton()
{
    // Only emptiness is tested, not whether the text is a number.
    const bool bothFilled = !text(Text1).empty() && !text(Text2).empty();
    // Once the counter has reached the top of its range, next stays disabled.
    setEnabled(Command3, bothFilled && m_navigation.canAdvance());
}

void MainForm::Text1_Change(std::u16string_view text)
{
    // The new text must be stored before anything else, since the steps below read the box through
    // text(). The parameter hides that accessor here, hence this->text. No gate is replayed, so
    // the step counter, the rings and the answer stay as they were until the next press.
    m_texts[Text1] = text;
    updateNextButton();
    if (this->text(Text1).empty() || this->text(Text2).empty())
        Disable_the_Visual_of_Logic_Gates();
    Load_Primary_Operand();
    showOperandInputs(Primary);
}

void MainForm::Text2_Change(std::u16string_view text)
{
    m_texts[Text2] = text;
    // Unlike the first box, emptying the second box leaves the zoom panel.
    updateNextButton();
    // Loading comes before showing because showOperandInputs() takes the net values from the
    // captions written here.
    Load_Secondary_Operand();
    showOperandInputs(Secondary);
}

void MainForm::Load_Primary_Operand()
{
    loadOperand(Primary);
}

void MainForm::Load_Secondary_Operand()
{
    loadOperand(Secondary);
}

// Writes the four bit captions into the entry row and then, element by
// element, into the four stage rows; each stage write recolours its column
// before the next write.
void MainForm::loadOperand(const layout::OperandRows &rows)
{
    const double v = operands::Read_Number(text(rows.box));
    const std::array<double, 4> bits = operands::Split_Bits(v);
    // Pass i writes stages[i][i], and that write recolours column i from the new caption. Earlier
    // passes have already written other boxes of stages[i] and recoloured column i from the old
    // diagonal caption, so the colours are settled only when the loop ends.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::u16string t = numberText(bits[i]);
        setCaption(rows.entry[i], t);
        for (const layout::Row &stage : rows.stages)
            setCaption(stage[i], t);
    }
}

// The decimal labels and the input nets: bit K of the operand is read from
// the diagonal box of stage K+1, "0" giving 0 and any other caption 1.
void MainForm::showOperandInputs(const layout::OperandRows &rows)
{
    for (int label : rows.decimal)
        setCaption(label, text(rows.box));
    for (std::size_t bit = 0; bit < 4; ++bit) {
        const int net = rows.nets[bit];
        // This test differs from bitBack(): a caption other than "0" and "1" would set the net to
        // 1 while its box is coloured as for 0.
        const model::Signal value = caption(rows.stages[bit][bit]) == u"0" ? 0 : 1;
        Signal_Table.set(net, value);
        // A zero operand wire is dark purple, whereas Paint_Net() draws a zero in the window text
        // colour. wireState() makes the same distinction in words.
        setWireGroupColour(net, value == 1 ? layout::Red : layout::DarkPurple);
        m_netWritten[std::size_t(net)] = true;
    }
}

// ---------------------------------------------------------------------------
// Answer readout

void MainForm::Show_Answer()
{
    // The sum is computed from the texts of the two boxes, not from the nets of the circuit: 5 and
    // 3 give 8 whatever Signal_Table holds.
    const double s = operands::Read_Number(text(Text1)) + operands::Read_Number(text(Text2));
    setCaption(Answer, numberText(s));
    // The bits come from the decimal text as shown, after its rounding.
    const double v = operands::Read_Number(caption(Answer));
    const std::array<double, 4> bits = operands::Split_Bits(v);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::u16string t = numberText(bits[i]);
        setCaption(layout::AnswerRow[i], t);
        // Each of these four writes recolours the whole result row, so boxes not yet rewritten are
        // coloured by their old captions until the last pass.
        setCaption(layout::ResultRow[i], t);
    }
    // Tells announceReplay() to add the answer to the sentence of the step.
    m_answerShown = true;
}

// ---------------------------------------------------------------------------
// Step navigation

void MainForm::Command1_Click()
{
    // The replay must be over before the announcement, which reads the counter, the net values and
    // the ring it left.
    m_navigation.Calculate();
    announceReplay(Press::Calculate);
}

void MainForm::Command2_Click()
{
    m_navigation.Previous();
    announceReplay(Press::Step);
}

void MainForm::Command3_Click()
{
    m_navigation.Next();
    announceReplay(Press::Step);
}

void MainForm::keyPageDown()
{
    // updateNextButton() disables next for an empty box or for a counter that cannot advance.
    // Testing the boxes here tells the two reasons apart.
    if (isEnabled(Command3))
        Command3_Click();
    else if (text(Text1).empty() || text(Text2).empty())
        announce(TypeBothNumbersSentence);
    else
        announce(NoNextStepSentence);
}

void MainForm::keyPageUp()
{
    if (isEnabled(Command2))
        Command2_Click();
    else
        announce(NoPreviousStepSentence);
}

void MainForm::press(int widget)
{
    // A text box passes this test, as nothing disables it, and then ends in the default case.
    if (!isEnabled(widget))
        return;
    switch (widget) {
    case Command1:
        Command1_Click();
        break;
    case Command2:
        Command2_Click();
        break;
    case Command3:
        Command3_Click();
        break;
    case Command4:
        Command4_Click();
        break;
    default:
        break;
    }
}

void MainForm::act(KeyAction action)
{
    switch (action) {
    case KeyAction::Calculate:
        // No enabled test is needed: the form only ever disables Command2 and Command3.
        Command1_Click();
        break;
    case KeyAction::Next:
        keyPageDown();
        break;
    case KeyAction::Previous:
        keyPageUp();
        break;
    case KeyAction::OpenCredits:
        labelClicked(layout::CreditsLink);
        break;
    case KeyAction::PressButton:
    case KeyAction::None:
        break;
    }
}

void MainForm::setPreviousEnabled(bool enabled)
{
    setEnabled(Command2, enabled);
}

void MainForm::setNextEnabled(bool enabled)
{
    setEnabled(Command3, enabled);
}

void MainForm::showOrder(std::int16_t step)
{
    setCaption(Order, asciiToUtf16(std::to_string(step)));
}

void MainForm::announceReplay(Press press)
{
    // Read from the label and not recomputed, so the spoken answer is the text on display.
    const std::string answer = utf8(caption(Answer));
    const int counter = m_navigation.Current_Step();
    std::string sentence;
    // The order of the tests matters. A calculation has its own sentence whatever was ringed, and
    // a counter beyond the last gate takes precedence over a ring left by the replay.
    if (press == Press::Calculate) {
        sentence = calculateSentence(answer);
    } else if (counter > model::GateCount) {
        sentence = pastTheEndSentence(counter, answer);
    } else if (m_ringedStep > 0) {
        const model::Gate_Step &row = model::gateStep(m_ringedStep);
        // A NOT gate has a single input, so 0 stands in for the second one and input2 is not used
        // as an index.
        sentence = stepSentence(row, Signal_Table[row.input1],
                                row.gate == model::GateKind::Not ? 0 : Signal_Table[row.input2],
                                Signal_Table[row.output]);
        if (m_answerShown)
            sentence += " " + answerSentence(answer);
    } else {
        // Back to step 0, which replays nothing.
        sentence = StepZeroSentence;
    }
    announce(sentence);
    // Cleared for the next press. Otherwise a return to step 0, which rings nothing, would be
    // announced as the step ringed before.
    m_ringedStep = 0;
    m_answerShown = false;
}

void MainForm::announce(std::string_view sentence)
{
    m_sentence = utf16(sentence);
    m_sentencePending = true;
}

// ---------------------------------------------------------------------------
// Wire colouring, highlight circles and the zoom panel

void MainForm::Paint_Net(int net, model::Signal value)
{
    // The table, the wire colour and the written mark change together, which keeps wireState() in
    // agreement with the colour drawn. A value other than 1 is coloured as 0.
    Signal_Table.set(net, value);
    setWireGroupColour(net, value == 1 ? layout::Red : layout::WindowText);
    m_netWritten[std::size_t(net)] = true;
}

WireState MainForm::wireState(int net) const
{
    // This comes first because an unwritten net already holds 0 in the table while its wire is
    // still red; reading the value alone would report a zero.
    if (!m_netWritten.at(std::size_t(net)))
        return WireState::NoValueYet;
    if (Signal_Table[net] == 1)
        return WireState::One;
    return model::isOperandNet(net) ? WireState::ZeroOperand : WireState::ZeroGateOutput;
}

std::string MainForm::wireValueText(int net) const
{
    // Without the qualifier the name would find this member and not the free function.
    return form::wireValueText(wireState(net));
}

void MainForm::INVISIBLECIRCLE()
{
    // Relies on the rings standing one after another in the shape table, starting at FirstCircle.
    for (int circle = layout::FirstCircle; circle < layout::FirstCircle + layout::CircleCount;
         ++circle)
        setShapeVisible(circle, false);
}

void MainForm::showCircle(const model::Gate_Step &step)
{
    // Steps count from 1 and the table from 0, so step 1 uses entry 0. A step of 0 would wrap to a
    // huge index and make at() throw. Earlier rings stay visible unless INVISIBLECIRCLE() has
    // hidden them.
    setShapeVisible(layout::StepCircles.at(std::size_t(step.step - 1)), true);
    // Each call overwrites the last, so after a replay that rings steps 1, 2 and 3 the sentence
    // describes step 3.
    m_ringedStep = step.step;
}

void MainForm::showInputs(model::Signal x, model::Signal y)
{
    // The gate shown before may have been a NOT, whose input pictures would otherwise stay
    // visible.
    setPictureVisible(InputForNot0, false);
    setPictureVisible(InputForNot1, false);
    if (x == 1) {
        setPictureVisible(InputX0, false);
        setPictureVisible(InputX1, true);
    } else {
        setPictureVisible(InputX0, true);
        setPictureVisible(InputX1, false);
    }
    if (y == 1) {
        setPictureVisible(InputY1, true);
        setPictureVisible(InputY0, false);
    } else {
        setPictureVisible(InputY0, true);
        setPictureVisible(InputY1, false);
    }
}

void MainForm::GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    setPictureVisible(AndGate, false);
    setPictureVisible(NotGate, false);
    setPictureVisible(OrGate, true);
    showInputs(Get_Input_X, Get_Input_Y);
}

void MainForm::GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    setPictureVisible(NotGate, false);
    setPictureVisible(OrGate, false);
    setPictureVisible(AndGate, true);
    showInputs(Get_Input_X, Get_Input_Y);
}

void MainForm::GateNot_Active(model::Signal x)
{
    setPictureVisible(OrGate, false);
    setPictureVisible(AndGate, false);
    setPictureVisible(NotGate, true);
    // The X and Y pairs are hidden for the opposite reason: an AND or OR may have been shown
    // before.
    setPictureVisible(InputY0, false);
    setPictureVisible(InputY1, false);
    setPictureVisible(InputX0, false);
    setPictureVisible(InputX1, false);
    if (x == 1) {
        setPictureVisible(InputForNot1, true);
        setPictureVisible(InputForNot0, false);
    } else {
        setPictureVisible(InputForNot1, false);
        setPictureVisible(InputForNot0, true);
    }
}

// The gate methods leave the two output pictures alone, so a change of gate also needs this call
// to show the right result.
void MainForm::Output(model::Signal z)
{
    if (z == 1) {
        setPictureVisible(Output0, false);
        setPictureVisible(Output1, true);
    } else {
        setPictureVisible(Output1, false);
        setPictureVisible(Output0, true);
    }
}

// Hides both pictures of every pair. They come back when a gate method and Output() next run.
void MainForm::Disable_the_Visual_of_Logic_Gates()
{
    setShapeVisible(ZoomFocus, false);
    for (int picture : {InputX0, InputX1, InputY1, InputY0, InputForNot0, InputForNot1, AndGate,
                        OrGate, NotGate, Output1, Output0})
        setPictureVisible(picture, false);
}

} // namespace form
