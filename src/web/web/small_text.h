#pragma once

// Text smaller than a browser may draw it: Firefox draws Thai no smaller than
// 13 pixels (its font.minimum-size.th), so an 11-pixel caption would grow out
// of its box. Such a text is drawn at the smallest size every browser draws as
// asked, in a box as much larger, and the box scaled down to the design size.

#include "web/dom.h"
#include "web/fonts.h"

#include <cstdio>
#include <string>

namespace web {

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

/// Draws @p element, placed at its design box @p box of @p width x @p height,
/// with its text of @p kind at the smallest drawn size: the box as much
/// larger, scaled down from its top-left corner. Returns the scale.
inline double drawSmallText(val element, layout::FontKind kind, double width, double height)
{
    const double scale = smallTextScale(kind);
    if (scale == 1.0)
        return scale;
    setStyle(element, "font", cssFont(kind, SmallestDrawnPixels));
    setStyle(element, "width", cssPixels(width / scale));
    setStyle(element, "height", cssPixels(height / scale));
    setStyle(element, "transform-origin", "0 0");
    setStyle(element, "transform", "scale(" + std::to_string(scale) + ")");
    return scale;
}

/// The caption of a button in a span, which a small caption is drawn in as
/// drawSmallText() says, inside the button's border of @p box.
inline void captionButton(val button, std::string_view caption, layout::FontKind kind,
                          const layout::PixelRect &box)
{
    val text = appendElement(button, "span");
    setText(text, caption);
    if (smallTextScale(kind) == 1.0)
        return;
    drawSmallText(text, kind, box.width - 2, box.height - 2);
    text["classList"].call<void>("add", std::string("scaled"));
}

} // namespace web
