#pragma once

// The shapes of the main window: the frames, the zoom panel's focus and the
// highlight circle of each gate. Places and sizes in twips (see types.h).

#include "layout/types.h"
#include "model/netlist.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

namespace detail {

/// A highlight circle: a magenta ellipse, 2 pixels wide.
constexpr ShapeSpec circle(std::string_view name, int left, int top, int width, int height)
{
    return {name, left, top, width, height, ShapeKind::Ellipse, Magenta, 2};
}

} // namespace detail

/// The frames, the zoom panel's focus and the highlight circles. The circles
/// come in the order in which they are hidden: CC001 to CC048, then
/// Circle_Loop (the circle of step 9).
// clang-format off
inline constexpr auto Shapes = std::to_array<ShapeSpec>({
    {"Shape1", 6615, 1335, 1830, 60, ShapeKind::Rectangle, WindowText, 2},
    {"Shape2", 6390, 180, 3075, 1755, ShapeKind::Rectangle, DarkPurple, 1},
    {"Shape3", 4755, 6180, 1815, 540, ShapeKind::Rectangle, WindowText, 1},
    {"Zoom_Focus", 5550, 2520, 5295, 2865, ShapeKind::Ellipse, Magenta, 3},
    // stage 1 (bit 0)
    detail::circle("CC001", 1980, 540, 465, 405),
    detail::circle("CC002", 1980, 930, 465, 405),
    detail::circle("CC003", 2430, 900, 465, 405),
    detail::circle("CC004", 2730, 600, 465, 405),
    // stage 2 (bit 1)
    detail::circle("CC005", 1890, 1980, 465, 405),
    detail::circle("CC006", 2190, 1980, 465, 405),
    detail::circle("CC007", 2550, 1800, 465, 405),
    detail::circle("CC008", 2550, 2130, 465, 405),
    detail::circle("CC009", 3240, 2340, 465, 405),
    detail::circle("CC010", 3540, 2340, 465, 405),
    detail::circle("CC011", 3870, 2190, 465, 405),
    detail::circle("CC012", 3870, 2490, 465, 405),
    detail::circle("CC013", 4140, 2340, 465, 405),
    detail::circle("CC014", 1950, 2550, 405, 315),
    detail::circle("CC015", 1950, 2790, 405, 315),
    detail::circle("CC016", 1950, 3030, 405, 315),
    detail::circle("CC017", 2400, 2880, 405, 375),
    detail::circle("CC018", 2820, 2730, 405, 375),
    // stage 3 (bit 2)
    detail::circle("CC019", 1950, 3720, 405, 375),
    detail::circle("CC020", 2250, 3690, 405, 375),
    detail::circle("CC021", 2580, 3540, 405, 375),
    detail::circle("CC022", 2610, 3870, 405, 375),
    detail::circle("CC023", 2880, 3720, 405, 375),
    detail::circle("CC024", 3270, 4080, 405, 375),
    detail::circle("CC025", 3570, 4050, 405, 375),
    detail::circle("CC026", 3900, 3900, 405, 375),
    detail::circle("CC027", 3930, 4260, 405, 375),
    detail::circle("CC028", 4230, 4080, 405, 375),
    detail::circle("CC029", 1980, 4260, 405, 315),
    detail::circle("CC030", 1980, 4500, 405, 315),
    detail::circle("CC031", 1980, 4740, 405, 315),
    detail::circle("CC032", 2430, 4590, 405, 375),
    detail::circle("CC033", 2850, 4440, 405, 375),
    // stage 4 (bit 3)
    detail::circle("CC034", 1950, 5460, 405, 375),
    detail::circle("CC035", 2250, 5430, 405, 375),
    detail::circle("CC036", 2580, 5280, 405, 375),
    detail::circle("CC037", 2610, 5610, 405, 375),
    detail::circle("CC038", 2880, 5460, 405, 375),
    detail::circle("CC039", 3300, 5820, 405, 375),
    detail::circle("CC040", 3600, 5790, 405, 375),
    detail::circle("CC041", 3930, 5640, 405, 375),
    detail::circle("CC042", 3960, 6000, 405, 375),
    detail::circle("CC043", 4260, 5820, 405, 375),
    detail::circle("CC044", 1980, 6000, 405, 315),
    detail::circle("CC045", 1980, 6240, 405, 315),
    detail::circle("CC046", 1980, 6480, 405, 315),
    detail::circle("CC047", 2430, 6330, 405, 375),
    detail::circle("CC048", 2850, 6180, 405, 375),
    // stage 2, step 9
    detail::circle("Circle_Loop", 2820, 1980, 465, 405),
});
// clang-format on

/// The number of highlight circles, one per gate.
inline constexpr int CircleCount = model::GateCount;

/// Position in Shapes of the first highlight circle: the first shape that
/// rings a gate of the netlist. The other circles follow it.
inline constexpr int FirstCircle = [] {
    for (std::size_t i = 0; i < Shapes.size(); ++i)
        for (const model::Gate_Step &row : model::Netlist)
            if (row.circle == Shapes[i].name)
                return int(i);
    return -1;
}();

/// The names of the highlight circles in the order in which they are hidden.
inline constexpr std::array<std::string_view, CircleCount> CircleNames = [] {
    std::array<std::string_view, CircleCount> names{};
    for (int i = 0; i < CircleCount; ++i)
        names[std::size_t(i)] = Shapes[std::size_t(FirstCircle + i)].name;
    return names;
}();

} // namespace layout
