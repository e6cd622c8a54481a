#pragma once

#include "display/layout_types.h"

#include <QString>

namespace display {

// Thai names that a screen reader speaks for the window's controls,
// painted ones included.

/// Name of the windowless label at position @p label of Labels.
QString labelAccessibleName(int label);
/// Name of the shape at position @p shape of Shapes (frames, focus, rings).
QString shapeAccessibleName(int shape);
/// Name of wire group Line@p net.
QString wireAccessibleName(int net);
/// Name of the picture box at position @p picture of Pictures.
QString pictureAccessibleName(int picture);
/// Name of the windowed control at position @p widget of Widgets.
QString widgetAccessibleName(int widget);

/// "AND", "OR" or "NOT" as a reader says it in Thai ("เกตแอนด์" ...).
QString gateKindName(Asset icon);

} // namespace display
