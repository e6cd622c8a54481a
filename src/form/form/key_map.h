#pragma once

// What a key press in the main window does, for every front-end: each
// describes the press in the terms below and does what keyAction() answers.
// Qt-free.

namespace form {

/// The keys the window takes; every other key is Other.
enum class Key { Enter, Space, PageDown, PageUp, Other };

/// Where the keyboard focus is when a key is pressed.
enum class KeyFocus {
    TextBox,     ///< Text1 or Text2
    Button,      ///< a command button
    CreditsLink, ///< the credits label's place in the tab order
    Window,      ///< elsewhere in the window, or on no control of it
    Outside,     ///< outside the window, or the window takes no input (a modal box is open, the
                 ///< program has ended)
};

/// A key press as a front-end describes it.
struct KeyPress {
    Key key = Key::Other;
    /// Shift, Ctrl, Alt, AltGr or Meta held; the keypad is no modifier.
    bool modified = false;
    /// A key of the numeric keypad: its Enter, or 3 and 9 with Num Lock off (Page Down and
    /// Page Up).
    bool keypad = false;
    /// Sent again by a held key.
    bool repeated = false;
    KeyFocus focus = KeyFocus::Window;
};

/// What the window does with a key press.
enum class KeyAction {
    None,        ///< nothing: the key is left to the toolkit (typing, Tab, a screen reader's keys)
    Calculate,   ///< calculate, as Command1 does
    Next,        ///< MainForm::keyPageDown()
    Previous,    ///< MainForm::keyPageUp()
    PressButton, ///< the focused command button is pressed, as a click on it does
    OpenCredits, ///< the credits box opens, as a click on the credits label does
};

/// The window's key map:
/// - Enter in a text box calculates, whatever else is held;
/// - Page Down and Page Up of the main block step (next, previous) wherever the focus is in
///   the window; those of the keypad are a screen reader's review keys and those with a
///   modifier are not the window's;
/// - Enter, of the main block or the keypad, presses a focused button, and Enter or Space the
///   credits link, when nothing else is held and the key is not repeated by holding it (Space
///   on a button is its toolkit's own press);
/// - nothing else, and nothing at all outside the window.
constexpr KeyAction keyAction(const KeyPress &press)
{
    if (press.focus == KeyFocus::Outside)
        return KeyAction::None;
    if (press.key == Key::Enter && press.focus == KeyFocus::TextBox)
        return KeyAction::Calculate;
    if (press.key == Key::PageDown || press.key == Key::PageUp) {
        if (press.keypad || press.modified)
            return KeyAction::None;
        return press.key == Key::PageDown ? KeyAction::Next : KeyAction::Previous;
    }
    if (press.modified || press.repeated)
        return KeyAction::None;
    if (press.key == Key::Enter && press.focus == KeyFocus::Button)
        return KeyAction::PressButton;
    if ((press.key == Key::Enter || press.key == Key::Space) &&
        press.focus == KeyFocus::CreditsLink)
        return KeyAction::OpenCredits;
    return KeyAction::None;
}

} // namespace form
