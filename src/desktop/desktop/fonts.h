#pragma once

#include "layout/types.h"

#include <QFont>

namespace desktop {

/// The family every control asks for; it is substituted by a Thai-capable
/// family that is installed (see installFontSubstitutions).
inline constexpr const char *DesignFamily = "MS Sans Serif";

/// Registers the substitutes of the design family, Windows, macOS and Linux
/// Thai families in order of preference. Call once before any font is used.
void installFontSubstitutions();

/// The font of @p kind, sized in pixels at 96 dots per inch so that the
/// layout does not move with the screen's DPI.
QFont fontFor(layout::FontKind kind);

/// Pixel size of a point size at 96 dots per inch, rounded.
constexpr int pointsToPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace desktop
