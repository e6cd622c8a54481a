#pragma once

// Positions of controls in the tables: by name while running (find*), by
// name while compiling (label(), shape(), picture(), widget(), which fail
// the build for a name that no table has), and the segments of a wire group.

#include "layout/labels.h"
#include "layout/pictures.h"
#include "layout/segments.h"
#include "layout/shapes.h"
#include "layout/widgets.h"

#include <cstddef>
#include <string_view>

namespace layout {

/// The number of segments of wire group LineN; 0 for a number outside 1 to 57.
constexpr int segmentCount(int net)
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.net == net ? 1 : 0;
    return count;
}

/// The position in Segments of the first segment of wire group LineN, or -1.
constexpr int firstSegment(int net)
{
    for (std::size_t i = 0; i < Segments.size(); ++i) {
        if (Segments[i].net == net)
            return int(i);
    }
    return -1;
}

/// The position in Segments of every segment of wire group Line@p net.
struct SegmentRange {
    int first, count;
    constexpr int end() const { return first + count; }
};
constexpr SegmentRange wireGroup(int net)
{
    return {firstSegment(net), segmentCount(net)};
}

namespace detail {

template <typename Table>
constexpr int findIndexed(const Table &table, std::string_view name, int index)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].index == index && table[i].name == name)
            return int(i);
    }
    return -1;
}

template <typename Table> constexpr int findNamed(const Table &table, std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name)
            return int(i);
    }
    return -1;
}

} // namespace detail

/// Position in Labels of the label name(index), or -1; index -1 for a single
/// control.
constexpr int findLabel(std::string_view name, int index = -1)
{
    return detail::findIndexed(Labels, name, index);
}

/// Position in Shapes of the named shape, or -1.
constexpr int findShape(std::string_view name)
{
    return detail::findNamed(Shapes, name);
}

/// Position in Pictures of the picture box name(index), or -1; index -1 for a
/// single control.
constexpr int findPicture(std::string_view name, int index = -1)
{
    return detail::findIndexed(Pictures, name, index);
}

/// Position in Widgets of the named text box or button, or -1.
constexpr int findWidget(std::string_view name)
{
    return detail::findNamed(Widgets, name);
}

namespace detail {
// Reached only while a consteval look-up is evaluated: a name that is not in
// the tables makes the look-up no constant expression, so the build fails.
inline void thereIsNoControlOfThisName() {}
} // namespace detail

// Positions of controls by their fixed names, found while compiling: a
// misspelt name or a missing element fails the build.

namespace detail {
/// @p at, a position that a look-up found; a look-up that found nothing (-1)
/// is no constant expression.
consteval int found(int at)
{
    if (at < 0)
        thereIsNoControlOfThisName();
    return at;
}
} // namespace detail

/// Position in Labels of name(index); index -1 for a single control.
consteval int label(std::string_view name, int index = -1)
{
    return detail::found(findLabel(name, index));
}

/// Position in Shapes of the named shape.
consteval int shape(std::string_view name)
{
    return detail::found(findShape(name));
}

/// Position in Pictures of name(index); index -1 for a single control.
consteval int picture(std::string_view name, int index = -1)
{
    return detail::found(findPicture(name, index));
}

/// Position in Widgets of the named text box or button.
consteval int widget(std::string_view name)
{
    return detail::found(findWidget(name));
}

/// The main window's text boxes and buttons by their position in Widgets,
/// for the behaviour and the front-ends.
namespace widgets {
inline constexpr int Text1 = widget("Text1");
inline constexpr int Text2 = widget("Text2");
inline constexpr int Command1 = widget("Command1");
inline constexpr int Command2 = widget("Command2");
inline constexpr int Command3 = widget("Command3");
inline constexpr int Command4 = widget("Command4");
} // namespace widgets

} // namespace layout
