#pragma once

#include "layout/fonts.h"

#include <QFont>

namespace desktop {

/// The family every control asks for; it is substituted by a Thai-capable
/// family that is installed (see installFontSubstitutions).
inline constexpr const char *DesignFamily = layout::DesignFamily.data();

/// The family of the Thai font compiled into the program (a cut-down Noto
/// Sans Thai UI, built by cmake/ThaiFont.cmake under this name): the last
/// substitute, for a machine without any Thai font.
inline constexpr const char *EmbeddedThaiFamily = layout::EmbeddedThaiFamily.data();

/// Registers the embedded Thai font and the substitutes of the design
/// family: Windows, macOS and Linux Thai families in order of preference,
/// the embedded font last. Call before any font is used; later calls do
/// nothing more.
void installFontSubstitutions();

/// The font of @p kind, sized in pixels at 96 dots per inch so that the
/// layout does not move with the screen's DPI.
QFont fontFor(layout::FontKind kind);

using layout::pointsToPixels;

} // namespace desktop
