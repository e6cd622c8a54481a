#pragma once

// The fonts the tables name: every control asks for "MS Sans Serif", which
// is substituted by a Thai-capable family that is installed, the families in
// order of preference and the embedded Thai font last; sizes in pixels at 96
// dots per inch. Qt-free, shared by every front-end.

#include "layout/embedded_font.h"
#include "layout/types.h"

#include <array>
#include <string_view>

namespace layout {

/// The family every control asks for.
inline constexpr std::string_view DesignFamily = "MS Sans Serif";

/// The substitutes of the design family in order of preference: Microsoft
/// Sans Serif and Tahoma carry Thai on Windows, Leelawadee UI on newer
/// Windows, Thonburi on macOS; Loma is the Linux family designed after them,
/// then the common fallbacks.
inline constexpr auto PreferredFamilies = std::to_array<std::string_view>(
    {"Microsoft Sans Serif", "Tahoma", "Leelawadee UI", "Loma", "Thonburi", "Noto Sans Thai",
     "Garuda", "Noto Sans Thai UI", "Waree"});

/// The family of the Thai font compiled into the program (a cut-down Noto
/// Sans Thai UI): the last substitute, for a machine without a Thai font.
inline constexpr std::string_view EmbeddedThaiFamily = ADDER_SIM_EMBEDDED_THAI_FAMILY;

/// Pixel size of a point size at 96 dots per inch, rounded.
constexpr int pointsToPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

/// The size in points of the font of @p kind: the window's default font is
/// 8.25 points.
constexpr double fontPoints(FontKind kind)
{
    switch (kind) {
    case FontKind::Default:
        return 8.25;
    case FontKind::Edit:
        return 9.75;
    case FontKind::Regular12:
    case FontKind::Bold12:
        return 12;
    case FontKind::Regular14:
        return 14.25;
    case FontKind::Regular18:
        return 18;
    }
    return 8.25;
}

/// The pixel size of the font of @p kind (11, 13, 16, 19 or 24).
constexpr int fontPixels(FontKind kind)
{
    return pointsToPixels(fontPoints(kind));
}

constexpr bool isBold(FontKind kind)
{
    return kind == FontKind::Bold12;
}

} // namespace layout
