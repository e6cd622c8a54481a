#pragma once

#include "display/layout_types.h"

#include <QColor>

class QPalette;

namespace display {

/// The QColor of @p colour: &H00BBGGRR& values as they are, the system
/// colours window background (&H80000005&) and window text (&H80000008&)
/// from @p palette.
QColor resolve(Colour colour, const QPalette &palette);

} // namespace display
