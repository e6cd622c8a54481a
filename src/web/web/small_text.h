#pragma once

// Text smaller than a browser may draw it: Firefox draws Thai no smaller than
// 13 pixels (its font.minimum-size.th), so an 11-pixel caption would grow out
// of its box. Such a text is drawn at the smallest size every browser draws as
// asked, in a box as much larger, and the box scaled down to the design size.

#include "web/fonts.h"

#include <cstdio>
#include <string>

namespace web {

/// A whole length in CSS pixels, as a style takes it.
inline std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

/// A length in CSS pixels with its fraction, as a style takes it.
inline std::string cssPixels(double pixels)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6fpx", pixels);
    return text;
}

/// The factor by which text of @p kind is scaled down from the smallest drawn
/// size, or 1 where it is drawn at its own size.
inline double smallTextScale(layout::FontKind kind)
{
    const int pixels = layout::fontPixels(kind);
    return pixels >= SmallestDrawnPixels ? 1.0 : double(pixels) / SmallestDrawnPixels;
}

} // namespace web
