#pragma once

#include "layout/types.h"

#include <QColor>

namespace desktop {

/// The QColor of @p colour: &H00BBGGRR& values as they are, the system
/// colours as the light style shows them (the same RGB on every front-end).
QColor qColor(layout::Colour colour);

} // namespace desktop
