#pragma once

#include "display/layout_types.h"
#include "model/signal_table.h"

namespace display {

class Surface;

/// Wire colour of a gate output: red for 1, window text for anything else.
constexpr Colour gateWireColour(model::Signal value)
{
    return value == 1 ? Red : WindowText;
}

/// Wire colour of an operand bit: red for 1, dark purple for anything else.
constexpr Colour operandWireColour(model::Signal value)
{
    return value == 1 ? Red : DarkPurple;
}

/// Makes the stage rows and the result row colour themselves whenever a
/// caption is written into them: a stage row K recolours its operand's
/// column K-1 in all four stages by the caption of its diagonal box, the
/// result row each of its boxes by its own caption. White on red for
/// exactly "1", white on window text for anything else.
void installBitBoxColouring(Surface &surface);

} // namespace display
