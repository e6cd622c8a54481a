#pragma once

// The rows of controls that the window's behaviour walks: the controls of
// each operand, the answer's bits, the ring of each gate step, the icon of
// each step and the credits link.

#include "layout/assets.h"
#include "layout/lookups.h"
#include "model/netlist.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

/// Positions in Labels of elements 0 to 3 of a row of boxes, bit 0 first.
using Row = std::array<int, 4>;

namespace detail {

consteval Row row(std::string_view name)
{
    return {label(name, 0), label(name, 1), label(name, 2), label(name, 3)};
}

} // namespace detail

/// The controls of one operand: its text box, the entry row of its bits,
/// the four stage rows (stage K beside bit stage K; its own bit is element
/// K-1, the diagonal box), the decimal labels beside the stages and its four
/// input nets, bit 0 first.
struct OperandRows {
    int box; ///< position in Widgets
    Row entry;
    std::array<Row, 4> stages;
    Row decimal;
    std::array<int, 4> nets;
};

/// The first operand (Text1) and the second (Text2).
inline constexpr std::array<OperandRows, 2> Operands{{
    {widget("Text1"),
     detail::row("PriDigi"),
     {detail::row("PrimaryGate1"), detail::row("PrimaryGate2"), detail::row("PrimaryGate3"),
      detail::row("PrimaryGate4")},
     detail::row("PriDec"),
     model::FirstOperandNets},
    {widget("Text2"),
     detail::row("SecDigi"),
     {detail::row("SecondaryGate1"), detail::row("SecondaryGate2"), detail::row("SecondaryGate3"),
      detail::row("SecondaryGate4")},
     detail::row("SecDec"),
     model::SecondOperandNets},
}};

/// The answer's bits in the entry area, and at the output of the circuit.
inline constexpr Row AnswerRow = detail::row("Ans_Digi");
inline constexpr Row ResultRow = detail::row("Result");

/// The position in Shapes of the circle that rings gate step 1 to 49, as the
/// netlist names it; element 0 is step 1.
inline constexpr std::array<int, model::GateCount> StepCircles = [] {
    std::array<int, model::GateCount> circles{};
    for (std::size_t i = 0; i < circles.size(); ++i)
        circles[i] = findShape(model::Netlist[i].circle);
    return circles;
}();

/// The gate step (1 to 49) whose circle is @p shape, or 0 for a shape that
/// rings no gate.
constexpr int stepOfCircle(int shape)
{
    for (std::size_t i = 0; i < StepCircles.size(); ++i)
        if (StepCircles[i] == shape)
            return int(i) + 1;
    return 0;
}

/// The gate step (1 to 49) of the gate icon at @p picture: the step whose
/// ring lies nearest around the icon; 0 for a picture that is no gate icon.
constexpr int stepOfGateIcon(int picture)
{
    if (picture < 0 || picture >= GateIconCount)
        return 0;
    const PictureSpec &icon = Pictures[std::size_t(picture)];
    const AssetSpec &size = assetSpec(icon.asset);
    // Doubled centres, in twips.
    const long x = 2L * icon.left + long(size.width) * TwipsPerPixel;
    const long y = 2L * icon.top + long(size.height) * TwipsPerPixel;
    int nearest = 0;
    long best = 0;
    for (std::size_t i = 0; i < StepCircles.size(); ++i) {
        const ShapeSpec &ring = Shapes[std::size_t(StepCircles[i])];
        const long dx = 2L * ring.left + ring.width - x;
        const long dy = 2L * ring.top + ring.height - y;
        const long distance = dx * dx + dy * dy;
        if (nearest == 0 || distance < best) {
            nearest = int(i) + 1;
            best = distance;
        }
    }
    return nearest;
}

/// True for the positions in Shapes of the highlight circles.
constexpr bool isCircle(int shape)
{
    return shape >= FirstCircle && shape < FirstCircle + CircleCount;
}

/// The first clickable label: a click on it opens the credits box.
inline constexpr int CreditsLink = [] {
    for (std::size_t i = 0; i < Labels.size(); ++i)
        if (Labels[i].clickable)
            return int(i);
    return -1;
}();

} // namespace layout
