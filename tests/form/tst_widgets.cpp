// What every front-end does with its widgets: the operations that show a
// change of the buttons (enable, disable, where the focus goes, the
// sentence), the key map, and a press of a control by its position.

#include "form/key_map.h"
#include "form/widget_operations.h"
#include "form_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace form {

void PrintTo(const WidgetOperation &operation, std::ostream *out)
{
    static constexpr const char *Kinds[] = {"Enable", "Disable", "Speak"};
    *out << Kinds[int(operation.kind)] << '(' << operation.widget << " -> " << operation.focusTarget
         << ')';
}

} // namespace form

namespace {

using form::Key;
using form::KeyAction;
using form::KeyFocus;
using form::KeyPress;
using form::WidgetOperation;
using Kind = WidgetOperation::Kind;
using namespace test;

constexpr int Buttons[] = {Command1, Command2, Command3, Command4};

// ---------------------------------------------------------------------------
// The operations that show a change of the buttons

// A toolkit's buttons and focus, taking the operations one by one: it
// enables and disables, moves the focus from a button that disables itself
// while it has it, and speaks.
struct FakeToolkit {
    static constexpr int NoFocus = -1;
    static constexpr int ToolkitsChoice = -2;
    form::EnabledWidgets enabled{};
    int focus = NoFocus;
    bool spoken = false;
    std::string fault;

    void run(const std::vector<WidgetOperation> &operations)
    {
        bool disabledOne = false;
        for (const WidgetOperation &op : operations) {
            if (spoken)
                fault += "an operation after the sentence; ";
            switch (op.kind) {
            case Kind::Enable:
                if (disabledOne)
                    fault += "an enable after a disable; ";
                enabled[std::size_t(op.widget)] = true;
                break;
            case Kind::Disable:
                disabledOne = true;
                if (focus == op.widget) {
                    if (op.focusTarget == op.widget ||
                        (op.focusTarget >= 0 && !enabled[std::size_t(op.focusTarget)]))
                        fault += "the focus onto a disabled button; ";
                    focus = op.focusTarget >= 0 ? op.focusTarget : ToolkitsChoice;
                }
                enabled[std::size_t(op.widget)] = false;
                break;
            case Kind::Speak:
                spoken = true;
                break;
            }
        }
    }
};

// Where the focus of a disabled button goes, in order of preference: a step
// button to the other one, any button to calculate.
const std::map<int, std::vector<int>> FocusFallback{
    {Command1, {}},
    {Command2, {Command3, Command1}},
    {Command3, {Command2, Command1}},
    {Command4, {Command1}},
};

// Every set of buttons that changes, every state after the change, the
// focus on each button that was enabled before or on none, with and
// without a sentence.
TEST(WidgetOperations, EveryChangeOfTheButtonsWhereverTheFocusIs)
{
    for (int changedSet = 0; changedSet < 16; ++changedSet)
        for (int afterSet = 0; afterSet < 16; ++afterSet)
            for (int focus : {FakeToolkit::NoFocus, Command1, Command2, Command3, Command4})
                for (bool sentence : {false, true}) {
                    form::EnabledWidgets after{}, before{};
                    after.fill(true); // the text boxes
                    before.fill(true);
                    form::Changes changes;
                    changes.sentence = sentence;
                    for (int i = 0; i < 4; ++i) {
                        const int button = Buttons[i];
                        const bool changed = changedSet >> i & 1;
                        after[std::size_t(button)] = afterSet >> i & 1;
                        before[std::size_t(button)] = after[std::size_t(button)] != changed;
                        if (changed)
                            changes.buttons.push_back(button);
                    }
                    if (focus >= 0 && !before[std::size_t(focus)])
                        continue; // a disabled button has no focus
                    SCOPED_TRACE("changed " + std::to_string(changedSet) + ", after " +
                                 std::to_string(afterSet) + ", focus " + std::to_string(focus) +
                                 (sentence ? ", a sentence" : ""));

                    const std::vector<WidgetOperation> operations =
                        form::widgetOperations(changes, after);
                    FakeToolkit toolkit;
                    toolkit.enabled = before;
                    toolkit.focus = focus;
                    toolkit.run(operations);
                    EXPECT_EQ(toolkit.fault, "");
                    EXPECT_EQ(toolkit.enabled, after);
                    EXPECT_EQ(toolkit.spoken, sentence);
                    // One operation for each changed button, none for another.
                    EXPECT_EQ(operations.size(), changes.buttons.size() + (sentence ? 1 : 0));

                    int expected = focus;
                    if (focus >= 0 && !after[std::size_t(focus)]) {
                        expected = FakeToolkit::ToolkitsChoice;
                        for (int target : FocusFallback.at(focus))
                            if (after[std::size_t(target)]) {
                                expected = target;
                                break;
                            }
                    }
                    EXPECT_EQ(toolkit.focus, expected);
                }
}

// The form's own changes: each button that disables itself passes its focus
// on to a button that stays, the sentence of the press last.
TEST(WidgetOperations, TheFormsStepButtonsPassTheFocusOn)
{
    Window w;
    w.form.takeChanges();
    const auto operations = [&] { return form::widgetOperations(w.form.takeChanges(), w.form); };

    // The second number enables next.
    w.enter(u"5", u"3");
    EXPECT_EQ(operations(), (std::vector<WidgetOperation>{{Kind::Enable, Command3, -1}}));
    // The first step enables previous.
    w.next();
    EXPECT_EQ(operations(),
              (std::vector<WidgetOperation>{{Kind::Enable, Command2, -1}, {Kind::Speak, -1, -1}}));
    w.next();
    EXPECT_EQ(operations(), (std::vector<WidgetOperation>{{Kind::Speak, -1, -1}}));
    // Previous back to step 1 disables itself: its focus goes to next.
    w.previous();
    EXPECT_EQ(operations(), (std::vector<WidgetOperation>{{Kind::Disable, Command2, Command3},
                                                          {Kind::Speak, -1, -1}}));
    // Next to the last step disables itself: its focus goes to previous.
    for (int step = 1; step < 48; ++step)
        w.next();
    ASSERT_EQ(w.step(), 48);
    w.form.takeChanges();
    w.next();
    EXPECT_EQ(w.step(), 49);
    EXPECT_EQ(operations(), (std::vector<WidgetOperation>{{Kind::Disable, Command3, Command2},
                                                          {Kind::Speak, -1, -1}}));

    // Emptying a box disables next while previous is disabled: the focus
    // goes to calculate.
    Window before;
    before.enter(u"5", u"3");
    before.form.takeChanges();
    before.type(1, u"\b");
    EXPECT_EQ(form::widgetOperations(before.form.takeChanges(), before.form),
              (std::vector<WidgetOperation>{{Kind::Disable, Command3, Command1}}));
}

// ---------------------------------------------------------------------------
// The key map

struct KeyCase {
    const char *name;
    KeyPress press;
    KeyAction action;
};

KeyPress pressOf(Key key, KeyFocus focus, bool modified = false, bool keypad = false,
                 bool repeated = false)
{
    return {key, modified, keypad, repeated, focus};
}

const KeyCase KeyCases[] = {
    // Enter in a box calculates, whatever is held, from either block, held
    // down too.
    {"Enter in a box", pressOf(Key::Enter, KeyFocus::TextBox), KeyAction::Calculate},
    {"Shift+Enter in a box", pressOf(Key::Enter, KeyFocus::TextBox, true), KeyAction::Calculate},
    {"keypad Enter in a box", pressOf(Key::Enter, KeyFocus::TextBox, false, true),
     KeyAction::Calculate},
    {"held Enter in a box", pressOf(Key::Enter, KeyFocus::TextBox, false, false, true),
     KeyAction::Calculate},
    {"Space in a box", pressOf(Key::Space, KeyFocus::TextBox), KeyAction::None},
    {"a letter in a box", pressOf(Key::Other, KeyFocus::TextBox), KeyAction::None},
    // The main block's Page keys step wherever the focus is in the window.
    {"Page Down in a box", pressOf(Key::PageDown, KeyFocus::TextBox), KeyAction::Next},
    {"Page Up in a box", pressOf(Key::PageUp, KeyFocus::TextBox), KeyAction::Previous},
    {"Page Down on a button", pressOf(Key::PageDown, KeyFocus::Button), KeyAction::Next},
    {"Page Up on a button", pressOf(Key::PageUp, KeyFocus::Button), KeyAction::Previous},
    {"Page Down on the link", pressOf(Key::PageDown, KeyFocus::CreditsLink), KeyAction::Next},
    {"Page Up in the window", pressOf(Key::PageUp, KeyFocus::Window), KeyAction::Previous},
    {"held Page Down", pressOf(Key::PageDown, KeyFocus::Window, false, false, true),
     KeyAction::Next},
    // The keypad's are a screen reader's, those with a modifier nobody's.
    {"keypad 3 in a box", pressOf(Key::PageDown, KeyFocus::TextBox, false, true), KeyAction::None},
    {"keypad 9 on a button", pressOf(Key::PageUp, KeyFocus::Button, false, true), KeyAction::None},
    {"Shift+Page Down", pressOf(Key::PageDown, KeyFocus::TextBox, true), KeyAction::None},
    {"Ctrl+Page Up", pressOf(Key::PageUp, KeyFocus::Window, true), KeyAction::None},
    // Enter presses a focused button once; Space there is the toolkit's.
    {"Enter on a button", pressOf(Key::Enter, KeyFocus::Button), KeyAction::PressButton},
    {"keypad Enter on a button", pressOf(Key::Enter, KeyFocus::Button, false, true),
     KeyAction::PressButton},
    {"Shift+Enter on a button", pressOf(Key::Enter, KeyFocus::Button, true), KeyAction::None},
    {"held Enter on a button", pressOf(Key::Enter, KeyFocus::Button, false, false, true),
     KeyAction::None},
    {"Space on a button", pressOf(Key::Space, KeyFocus::Button), KeyAction::None},
    // Enter and Space open the credits box from its link.
    {"Enter on the link", pressOf(Key::Enter, KeyFocus::CreditsLink), KeyAction::OpenCredits},
    {"keypad Enter on the link", pressOf(Key::Enter, KeyFocus::CreditsLink, false, true),
     KeyAction::OpenCredits},
    {"Space on the link", pressOf(Key::Space, KeyFocus::CreditsLink), KeyAction::OpenCredits},
    {"Ctrl+Enter on the link", pressOf(Key::Enter, KeyFocus::CreditsLink, true), KeyAction::None},
    {"held Space on the link", pressOf(Key::Space, KeyFocus::CreditsLink, false, false, true),
     KeyAction::None},
    {"a letter on the link", pressOf(Key::Other, KeyFocus::CreditsLink), KeyAction::None},
    // Enter and Space on no control do nothing.
    {"Enter in the window", pressOf(Key::Enter, KeyFocus::Window), KeyAction::None},
    {"Space in the window", pressOf(Key::Space, KeyFocus::Window), KeyAction::None},
};

TEST(KeyMap, Cases)
{
    for (const KeyCase &c : KeyCases)
        EXPECT_EQ(form::keyAction(c.press), c.action) << c.name;
}

// Outside the window no key is the window's, whatever it is.
TEST(KeyMap, NothingOutsideTheWindow)
{
    for (Key key : {Key::Enter, Key::Space, Key::PageDown, Key::PageUp, Key::Other})
        for (int flags = 0; flags < 8; ++flags)
            EXPECT_EQ(
                form::keyAction(pressOf(key, KeyFocus::Outside, flags & 1, flags & 2, flags & 4)),
                KeyAction::None)
                << int(key) << ' ' << flags;
}

// What the form does with each action, from step 1 of 5 and 3.
TEST(KeyMap, TheFormsPartOfEachAction)
{
    struct Row {
        KeyAction action;
        int step;
        std::string answer;
        int creditsShown;
        bool changes;
    } rows[] = {
        {KeyAction::Calculate, 1, "8", 0, true},   {KeyAction::Next, 2, "", 0, true},
        {KeyAction::Previous, 0, "", 0, true},     {KeyAction::OpenCredits, 1, "", 1, false},
        {KeyAction::PressButton, 1, "", 0, false}, {KeyAction::None, 1, "", 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.action));
        Window w;
        w.enter(u"5", u"3");
        w.next();
        w.form.takeChanges();
        w.form.act(row.action);
        EXPECT_EQ(w.step(), row.step);
        EXPECT_EQ(w.caption("Answer"), row.answer);
        EXPECT_EQ(w.windowSystem.creditsShown, row.creditsShown);
        EXPECT_EQ(!w.form.takeChanges().empty(), row.changes);
    }
    // Previous at step 0 is disabled: Page Up says so and steps nowhere.
    Window w;
    w.enter(u"5", u"3");
    w.form.act(KeyAction::Previous);
    EXPECT_EQ(w.step(), 0);
    EXPECT_EQ(w.sentence(), form::NoPreviousStepSentence);
}

// ---------------------------------------------------------------------------
// A press by position

// Each button runs its own handler while it is enabled; a disabled one and
// a text box do nothing at all.
TEST(Press, EachButtonRunsItsHandlerWhileEnabled)
{
    struct Row {
        const char *name;
        int widget;
        int stepsFirst; // next pressed this often before
        int step;
        std::string answer;
        int ended;
        bool changes;
    } rows[] = {
        {"calculate", Command1, 0, 0, "8", 0, true},
        {"previous, disabled at step 0", Command2, 0, 0, "", 0, false},
        {"previous", Command2, 2, 1, "", 0, true},
        {"next", Command3, 0, 1, "", 0, true},
        {"next, disabled at step 49", Command3, 49, 49, "8", 0, false},
        {"exit", Command4, 0, 0, "", 1, false},
        {"Text1", Text1, 1, 1, "", 0, false},
        {"Text2", Text2, 1, 1, "", 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.enter(u"5", u"3");
        for (int i = 0; i < row.stepsFirst; ++i)
            w.form.Command3_Click();
        w.form.takeChanges();
        const std::string sentence = w.sentence();
        w.form.press(row.widget);
        EXPECT_EQ(w.step(), row.step);
        EXPECT_EQ(w.caption("Answer"), row.answer);
        EXPECT_EQ(w.windowSystem.ended, row.ended);
        const form::Changes changes = w.form.takeChanges();
        EXPECT_EQ(!changes.empty(), row.changes);
        if (!row.changes) {
            EXPECT_EQ(w.sentence(), sentence);
        }
    }
    // With both boxes empty next is disabled: a press of it does nothing.
    Window w;
    w.form.takeChanges();
    w.form.press(Command3);
    EXPECT_EQ(w.step(), 0);
    EXPECT_TRUE(w.form.takeChanges().empty());
}

} // namespace
