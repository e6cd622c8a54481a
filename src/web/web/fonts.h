#pragma once

// The CSS fonts of the controls: the families the desktop prefers, then the
// embedded Thai font (an @font-face of the page), at the sizes of the tables.

#include "layout/fonts.h"

#include <string>

namespace web {

/// The CSS family list: the preferred Thai families, the embedded one, then
/// the browser's sans-serif.
inline std::string fontFamilies()
{
    std::string families;
    for (std::string_view family : layout::PreferredFamilies)
        families += '"' + std::string(family) + "\", ";
    families += '"' + std::string(layout::EmbeddedThaiFamily) + "\", sans-serif";
    return families;
}

/// The CSS font of @p kind, as a canvas or a style takes it; at @p pixels
/// instead of its own size where given.
inline std::string cssFont(layout::FontKind kind, int pixels = 0)
{
    return std::string(layout::isBold(kind) ? "bold " : "") +
           std::to_string(pixels > 0 ? pixels : layout::fontPixels(kind)) + "px " + fontFamilies();
}

/// The smallest font size that every browser draws as asked: Firefox draws
/// Thai text no smaller than this (its font.minimum-size.th). A smaller
/// caption is drawn at this size and scaled down.
inline constexpr int SmallestDrawnPixels = 13;

} // namespace web
