#pragma once

// What a front-end does to its widgets after an event, in order: the
// buttons to enable and disable, where the keyboard focus goes, and the
// sentence to speak. Qt-free.

#include "form/main_form.h"
#include "layout/tables.h"

#include <array>
#include <vector>

namespace form {

/// One step of showing a change of the buttons.
struct WidgetOperation {
    enum class Kind {
        Enable,  ///< enable #widget
        Disable, ///< disable #widget; first, if it has the keyboard focus, focus #focusTarget
        Speak,   ///< have a screen reader say MainForm::sentence()
    };
    Kind kind = Kind::Speak;
    /// The command button at this position of Widgets; -1 for Speak.
    int widget = -1;
    /// For Disable: the button that takes the focus if #widget has it, or -1 where no button
    /// can (the toolkit then moves it as it does).
    int focusTarget = -1;

    friend bool operator==(const WidgetOperation &, const WidgetOperation &) = default;
};

/// Whether each control of Widgets is enabled, in the order of Widgets.
using EnabledWidgets = std::array<bool, layout::Widgets.size()>;

/// The operations that show @p changes, @p enabled being the state after them:
/// - the buttons that become enabled first, so that the focus of a button that disables
///   itself can move to one of them;
/// - then those that become disabled, each with the button that takes its focus: for a step
///   button the other step button if it is enabled, else calculate; a button that disables
///   itself while it has the focus would otherwise pass it down the tab chain, from next to
///   the exit button, where the next Space would end the program;
/// - last the sentence, when one is pending, so that a screen reader names a control that
///   took the focus first and then says what the press did.
std::vector<WidgetOperation> widgetOperations(const Changes &changes,
                                              const EnabledWidgets &enabled);
/// The same with the state of @p form.
std::vector<WidgetOperation> widgetOperations(const Changes &changes, const MainForm &form);

} // namespace form
