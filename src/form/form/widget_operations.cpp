/*
 * Turns a set of changed buttons into an ordered list of steps for a front-end, judging each
 * button by its state after the change, which is passed in or read from the form.
 */
#include "form/widget_operations.h"

namespace form {

namespace {

using layout::widgets::Command1;
using layout::widgets::Command2;
using layout::widgets::Command3;

// Command2 gives way to Command3, or to Command1 when Command3 is off too. Command1 cannot be its
// own target, so it gets -1.
int focusTarget(int widget, const EnabledWidgets &enabled)
{
    const auto usable = [&](int target) {
        return target != widget && enabled.at(std::size_t(target));
    };
    if (widget == Command2 || widget == Command3) {
        const int other = widget == Command2 ? Command3 : Command2;
        if (usable(other))
            return other;
    }
    return usable(Command1) ? Command1 : -1;
}

} // namespace

std::vector<WidgetOperation> widgetOperations(const Changes &changes, const EnabledWidgets &enabled)
{
    using Kind = WidgetOperation::Kind;
    std::vector<WidgetOperation> operations;
    for (int widget : changes.buttons)
        if (enabled.at(std::size_t(widget)))
            operations.push_back({Kind::Enable, widget, -1});
    for (int widget : changes.buttons)
        if (!enabled.at(std::size_t(widget)))
            operations.push_back({Kind::Disable, widget, focusTarget(widget, enabled)});
    if (changes.sentence)
        operations.push_back({Kind::Speak, -1, -1});
    return operations;
}

// The form must already hold the new state when this is called, since its buttons are read here.
std::vector<WidgetOperation> widgetOperations(const Changes &changes, const MainForm &form)
{
    EnabledWidgets enabled{};
    for (std::size_t i = 0; i < enabled.size(); ++i)
        enabled[i] = form.isEnabled(int(i));
    return widgetOperations(changes, enabled);
}

} // namespace form
