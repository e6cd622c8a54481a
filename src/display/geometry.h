#pragma once

#include "display/layout_types.h"

#include <QRect>

namespace display {

/// Twips to logical pixels, to the nearest pixel. Every place and size of
/// the window goes through here, so controls and wires line up exactly.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel)
                      : -((-2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}

/// The pixel rectangle of a box given in twips.
inline QRect pixelRect(int left, int top, int width, int height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, toPixels(left + width) - x, toPixels(top + height) - y};
}

} // namespace display
