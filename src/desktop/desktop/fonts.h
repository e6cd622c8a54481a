#pragma once

#include "layout/types.h"

#include <QFont>

namespace desktop {

/// The family every control asks for; it is substituted by a Thai-capable
/// family that is installed (see installFontSubstitutions).
inline constexpr const char *DesignFamily = "MS Sans Serif";

/// The family of the Thai font compiled into the program (a cut-down Noto
/// Sans Thai UI, built by cmake/ThaiFont.cmake under this name): the last
/// substitute, for a machine without any Thai font.
inline constexpr const char *EmbeddedThaiFamily = "adder-sim Thai";

/// Registers the embedded Thai font and the substitutes of the design
/// family: Windows, macOS and Linux Thai families in order of preference,
/// the embedded font last. Call before any font is used; later calls do
/// nothing more.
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
