#pragma once

// A front-end for the tests: it drives the Qt-free form as a window does
// (key by key into the operand boxes, clicks that reach only enabled
// buttons) and reads back what every control shows, by name.

#include "form/main_form.h"
#include "form/text.h"
#include "layout/tables.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Counts what the form asked of the window system.
struct FakeWindowSystem : form::WindowSystem {
    int centred = 0;
    int ended = 0;
    int creditsShown = 0;
    void centreOnScreen() override { ++centred; }
    void endProgram() override { ++ended; }
    void showCredits() override { ++creditsShown; }
};

using namespace layout::widgets;

/// Position of name(index) in Labels, Shapes or Pictures; a name the
/// tables do not have fails the test that asks for it.
inline int labelAt(std::string_view name, int index = -1)
{
    const int at = layout::findLabel(name, index);
    if (at < 0)
        throw std::invalid_argument("no label " + std::string(name));
    return at;
}
inline int shapeAt(std::string_view name)
{
    const int at = layout::findShape(name);
    if (at < 0)
        throw std::invalid_argument("no shape " + std::string(name));
    return at;
}
inline int pictureAt(std::string_view name, int index = -1)
{
    const int at = layout::findPicture(name, index);
    if (at < 0)
        throw std::invalid_argument("no picture " + std::string(name));
    return at;
}

/// The zoom panel's pictures, in the order visibleZoomPictures() lists them.
inline constexpr std::array<std::string_view, 11> ZoomPictureNames{
    "Input_X0", "Input_X1", "Input_ForNot0", "Input_ForNot1", "Input_Y0", "Input_Y1",
    "And_Gate", "Or_Gate",  "Not_Gate",      "Output_0",      "Output_1"};

/// The highlight circles in the order in which they are hidden.
inline std::vector<std::string_view> circleNames()
{
    std::vector<std::string_view> names;
    for (int i = layout::FirstCircle; i < layout::FirstCircle + layout::CircleCount; ++i)
        names.push_back(layout::Shapes[std::size_t(i)].name);
    return names;
}

/// The form of a window that has loaded, with both boxes empty.
class Window {
public:
    FakeWindowSystem windowSystem;
    form::MainForm form{windowSystem};

    Window() { form.Form_Load(); }

    /// Types @p keys into box @p operand (0 for Text1, 1 for Text2) one key
    /// at a time, '\b' being Backspace; a box holds at most two characters
    /// and reports only changes of its text.
    void type(int operand, std::u16string_view keys)
    {
        for (char16_t key : keys) {
            std::u16string text = form.text(box(operand));
            if (key == u'\b') {
                if (text.empty())
                    continue;
                text.pop_back();
            } else if (text.size() < 2) {
                text.push_back(key);
            } else {
                continue;
            }
            setText(operand, text);
        }
    }
    void enter(std::u16string_view first, std::u16string_view second)
    {
        type(0, first);
        type(1, second);
    }
    /// Replaces the whole text of box @p operand, as a paste does.
    void setText(int operand, std::u16string_view text)
    {
        if (operand == 0)
            form.Text1_Change(text);
        else
            form.Text2_Change(text);
    }
    static int box(int operand) { return operand == 0 ? Text1 : Text2; }

    // A click reaches a button only while it is enabled.
    void click(int widget) { form.press(widget); }
    void calculate() { click(Command1); }
    void previous() { click(Command2); }
    void next() { click(Command3); }
    bool enabled(int widget) const { return form.isEnabled(widget); }

    std::string caption(std::string_view name, int index = -1) const
    {
        return form::utf8(form.caption(labelAt(name, index)));
    }
    std::array<std::string, 4> captions(std::string_view name) const
    {
        return {caption(name, 0), caption(name, 1), caption(name, 2), caption(name, 3)};
    }
    int net(int n) const { return form.signalTable()[n]; }
    int step() const { return form.Current_Step(); }

    std::vector<std::string> visibleZoomPictures() const
    {
        std::vector<std::string> shown;
        for (std::string_view name : ZoomPictureNames)
            if (form.isPictureVisible(pictureAt(name)))
                shown.emplace_back(name);
        return shown;
    }
    std::vector<std::string> visibleCircles() const
    {
        std::vector<std::string> shown;
        for (std::string_view name : circleNames())
            if (form.isShapeVisible(shapeAt(name)))
                shown.emplace_back(name);
        return shown;
    }
    bool zoomFocusVisible() const { return form.isShapeVisible(shapeAt("Zoom_Focus")); }
    std::string sentence() const { return form::utf8(form.sentence()); }
};

/// Everything the window shows that a handler can change, but the buttons.
struct Snapshot {
    std::vector<std::u16string> captions;
    std::vector<layout::Colour> backs, fores, segments;
    std::vector<bool> shapes, pictures;
    std::vector<int> nets;

    explicit Snapshot(const form::MainForm &form)
    {
        for (int i = 0; i < int(layout::Labels.size()); ++i) {
            captions.push_back(form.caption(i));
            backs.push_back(form.backColour(i));
            fores.push_back(form.foreColour(i));
        }
        for (int i = 0; i < int(layout::Segments.size()); ++i)
            segments.push_back(form.segmentColour(i));
        for (int i = 0; i < int(layout::Shapes.size()); ++i)
            shapes.push_back(form.isShapeVisible(i));
        for (int i = 0; i < int(layout::Pictures.size()); ++i)
            pictures.push_back(form.isPictureVisible(i));
        for (int n = 0; n <= model::LastNet; ++n)
            nets.push_back(form.signalTable()[n]);
    }

    /// Takes @p other's state of label @p label.
    void adoptLabel(const Snapshot &other, int label)
    {
        const std::size_t i = std::size_t(label);
        captions[i] = other.captions[i];
        backs[i] = other.backs[i];
        fores[i] = other.fores[i];
    }
    /// Takes @p other's value of @p net and the colours of its wires.
    void adoptNet(const Snapshot &other, int net)
    {
        nets[std::size_t(net)] = other.nets[std::size_t(net)];
        const layout::SegmentRange group = layout::wireGroup(net);
        for (int s = group.first; s < group.end(); ++s)
            segments[std::size_t(s)] = other.segments[std::size_t(s)];
    }
};

inline std::string nameOf(std::string_view name, int index)
{
    return std::string(name) + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

/// The first difference between two snapshots, named; empty when equal.
inline std::string difference(const Snapshot &expected, const Snapshot &actual)
{
    for (std::size_t i = 0; i < expected.captions.size(); ++i) {
        const std::string name = nameOf(layout::Labels[i].name, layout::Labels[i].index);
        if (expected.captions[i] != actual.captions[i])
            return name + ": caption \"" + form::utf8(actual.captions[i]) + "\", expected \"" +
                   form::utf8(expected.captions[i]) + "\"";
        if (expected.backs[i] != actual.backs[i] || expected.fores[i] != actual.fores[i])
            return name + ": colours changed";
    }
    for (std::size_t i = 0; i < expected.segments.size(); ++i)
        if (expected.segments[i] != actual.segments[i])
            return nameOf("Line" + std::to_string(layout::Segments[i].net),
                          layout::Segments[i].index) +
                   ": colour changed";
    for (std::size_t i = 0; i < expected.shapes.size(); ++i)
        if (expected.shapes[i] != actual.shapes[i])
            return std::string(layout::Shapes[i].name) + ": visibility changed";
    for (std::size_t i = 0; i < expected.pictures.size(); ++i)
        if (expected.pictures[i] != actual.pictures[i])
            return nameOf(layout::Pictures[i].name, layout::Pictures[i].index) +
                   ": visibility changed";
    for (std::size_t n = 1; n < expected.nets.size(); ++n)
        if (expected.nets[n] != actual.nets[n])
            return "net " + std::to_string(n) + ": " + std::to_string(actual.nets[n]) +
                   ", expected " + std::to_string(expected.nets[n]);
    return {};
}

/// Names the first segment of wire group Line@p net whose colour is not
/// @p expected; empty when all are.
inline std::string wireError(const form::MainForm &form, int net, layout::Colour expected)
{
    const layout::SegmentRange group = layout::wireGroup(net);
    if (group.count == 0)
        return "Line" + std::to_string(net) + " has no segments";
    for (int s = group.first; s < group.end(); ++s)
        if (form.segmentColour(s) != expected)
            return "Line" + std::to_string(net) + " segment " + std::to_string(s - group.first) +
                   " has another colour";
    return {};
}

} // namespace test
