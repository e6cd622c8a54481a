#pragma once

#include "form/accessible_names.h"
#include "form/key_map.h"
#include "layout/tables.h"
#include "model/signal_table.h"
#include "walkthrough/step_display.h"
#include "walkthrough/step_navigation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace form {

/// What the form asks of the front-end: the steps of the window's behaviour
/// that only a window system can take.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    /// Centres the window on the whole screen by its outer size.
    virtual void centreOnScreen() = 0;
    /// Ends the program at once; the window closes with it.
    virtual void endProgram() = 0;
    /// Shows the credits box modally: the window takes no input until it
    /// has closed.
    virtual void showCredits() = 0;
};

/// What changed since a front-end last asked, as positions in the layout
/// tables, each listed once and only when it differs from what the
/// front-end was last told: a replay that hides every ring and shows one at
/// each step changes two rings, and a zoom picture hidden and shown again
/// within one click does not change.
struct Changes {
    std::vector<int> captions; ///< labels whose caption changed
    std::vector<int> colours;  ///< labels whose back or fore colour changed
    std::vector<int> segments; ///< wire segments whose colour changed
    std::vector<int> shapes;   ///< shapes shown or hidden
    std::vector<int> pictures; ///< picture boxes shown or hidden
    std::vector<int> buttons;  ///< command buttons enabled or disabled
    bool sentence = false;     ///< a press to be spoken: see MainForm::sentence()

    bool empty() const
    {
        return captions.empty() && colours.empty() && segments.empty() && shapes.empty() &&
               pictures.empty() && buttons.empty() && !sentence;
    }
};

/// The window "main" without a window system: the state of every control
/// and the window's whole behaviour.
///
/// It owns Signal_Table and the step counter. A front-end builds its
/// controls from the layout tables in their design state, forwards the
/// events of its controls to the handlers below (the text of a box after
/// every change, the clicks, Page Down and Page Up), then asks takeChanges()
/// what to repaint, once per event. Controls are addressed by their
/// positions in Labels, Shapes, Segments, Pictures and Widgets.
class MainForm final : public walkthrough::StepDisplay, public walkthrough::NavigationControls {
public:
    explicit MainForm(WindowSystem &windowSystem);
    MainForm(const MainForm &) = delete;
    MainForm &operator=(const MainForm &) = delete;

    // --- what the controls show ----------------------------------------------

    const std::u16string &caption(int label) const
    {
        return m_labels.at(std::size_t(label)).caption;
    }
    layout::Colour backColour(int label) const { return m_labels.at(std::size_t(label)).back; }
    layout::Colour foreColour(int label) const { return m_labels.at(std::size_t(label)).fore; }
    layout::Colour segmentColour(int segment) const { return m_segments.at(std::size_t(segment)); }
    bool isShapeVisible(int shape) const { return m_shapes.at(std::size_t(shape)); }
    bool isPictureVisible(int picture) const { return m_pictures.at(std::size_t(picture)); }
    /// Whether a command button can be pressed; text boxes always can.
    bool isEnabled(int widget) const { return m_enabled.at(std::size_t(widget)); }
    /// The text of a text box, as its front-end last reported it.
    const std::u16string &text(int widget) const { return m_texts.at(std::size_t(widget)); }
    /// What the last press of calculate, next or previous, or of Page Down
    /// or Page Up, did, for a screen reader: the step ringed and its
    /// values, then the answer when it was shown; step 0; or why a key
    /// changed nothing.
    const std::u16string &sentence() const { return m_sentence; }
    /// What wire group Line@p net shows: its value and colour, or, before
    /// anything has written its net, that it is red with no value yet.
    WireState wireState(int net) const;
    /// The same as a screen reader says it: "ค่า 1 สีแดง" ...
    std::string wireValueText(int net) const;

    const model::SignalTable &signalTable() const { return Signal_Table; }
    std::int16_t Current_Step() const { return m_navigation.Current_Step(); }

    // --- events --------------------------------------------------------------

    /// The load of the window: disables previous and next, has the window
    /// centred, hides the zoom panel when both boxes are empty and hides
    /// every ring.
    void Form_Load();
    /// The text of Text1 or Text2 changed to @p text: by typing, deleting,
    /// pasting or an input method.
    void Text1_Change(std::u16string_view text);
    void Text2_Change(std::u16string_view text);
    /// Calculate, previous, next, exit.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    /// The credits link.
    void Label4_Click();
    /// A click on the label at @p label: Label4 opens the credits box, other
    /// labels do nothing.
    void labelClicked(int label);
    /// Page Down and Page Up press next and previous while they are enabled;
    /// otherwise they only say why nothing changed.
    void keyPageDown();
    void keyPageUp();

    /// A press of the control at position @p widget of Widgets, by a click, a
    /// tap or a key: runs the handler of a command button while it is
    /// enabled; a disabled button and a text box do nothing.
    void press(int widget);
    /// The form's part of a key's @p action (see keyAction()): calculate,
    /// Page Down, Page Up, or the credits box. A press of the focused button
    /// is its toolkit's, which comes back as press(); None does nothing.
    void act(KeyAction action);

    /// What changed since the last call, and forget it.
    Changes takeChanges();

    // --- the step engine's display -------------------------------------------

    void INVISIBLECIRCLE() override;
    void Paint_Net(int net, model::Signal value) override;
    void GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) override;
    void GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) override;
    void GateNot_Active(model::Signal x) override;
    void Output(model::Signal z) override;
    void showCircle(const model::Gate_Step &step) override;
    void Show_Answer() override;
    /// Hides the whole zoom panel, its frame Zoom_Focus included.
    void Disable_the_Visual_of_Logic_Gates();

    // --- the step navigation's buttons and counter ----------------------------

    void setPreviousEnabled(bool enabled) override;
    void setNextEnabled(bool enabled) override;
    void showOrder(std::int16_t step) override;

private:
    struct LabelState {
        std::u16string caption;
        layout::Colour back;
        layout::Colour fore;
    };
    // Everything a front-end repaints from, as it is and as it was last told.
    struct Shown {
        std::vector<LabelState> labels;
        std::vector<layout::Colour> segments;
        std::array<bool, layout::Shapes.size()> shapes{};
        std::array<bool, layout::Pictures.size()> pictures{};
        std::array<bool, layout::Widgets.size()> enabled{};
    };

    /// Sets the caption of @p label, then runs the caption-change handling
    /// of its row before returning.
    void setCaption(int label, std::u16string caption);
    void setColours(int label, layout::Colour back, layout::Colour fore);
    void setWireGroupColour(int net, layout::Colour colour);
    void setShapeVisible(int shape, bool visible);
    void setPictureVisible(int picture, bool visible);
    void setEnabled(int widget, bool enabled);

    void captionChanged(int label);
    void Load_Primary_Operand();
    void Load_Secondary_Operand();
    void loadOperand(const layout::OperandRows &rows);
    void showOperandInputs(const layout::OperandRows &rows);
    void updateNextButton();
    void showInputs(model::Signal x, model::Signal y);
    enum class Press { Calculate, Step };
    void announceReplay(Press press);
    void announce(std::string_view sentence);

    WindowSystem &m_windowSystem;
    model::SignalTable Signal_Table;
    walkthrough::StepNavigation m_navigation;

    std::vector<LabelState> m_labels;
    std::vector<layout::Colour> m_segments;
    std::array<bool, layout::Shapes.size()> m_shapes{};
    std::array<bool, layout::Pictures.size()> m_pictures{};
    std::array<bool, layout::Widgets.size()> m_enabled{};
    std::array<std::u16string, layout::Widgets.size()> m_texts;
    std::u16string m_sentence;
    // Nets that operand entry or a gate step has written: their wires show
    // a value, the others the red of the window's creation.
    std::array<bool, model::SignalTable::Size> m_netWritten{};

    Shown m_told;
    bool m_sentencePending = false;
    // What the last replay showed, for the sentence.
    int m_ringedStep = 0;
    bool m_answerShown = false;
};

} // namespace form
