#pragma once

// What to draw in one repainted area of the window's surface, in paint order.
// Fills and rings are in device pixels; a caption and a picture are placed in
// logical pixels, since a toolkit draws text in a font of its logical size,
// and a picture at its natural size, through its scale to the device pixels.

#include "layout/types.h"

#include <string_view>
#include <variant>
#include <vector>

namespace scene {

/// A rectangle of whole device pixels filled with one colour.
struct Fill {
    layout::PixelRect device;
    layout::Colour colour;
};

/// A label's caption, one line: drawn from (x, baseline), condensed
/// horizontally, clipped to the box inside the label's border, all in logical
/// pixels.
struct Caption {
    int label;
    std::u16string_view text; ///< the form's caption, valid until the form changes
    layout::FontKind font;
    layout::Colour colour;
    double x, baseline, condense;
    layout::PixelRect clip;
};

/// The outline of an ellipse, antialiased, in device pixels: the pen is
/// centred on the ellipse of these radii.
struct Ring {
    double centreX, centreY, radiusX, radiusY;
    double pen;
    layout::Colour colour;
};

/// A picture box's picture at its natural size, its box in logical pixels.
struct Picture {
    int picture;
    layout::PixelRect box;
};

using Item = std::variant<Fill, Caption, Ring, Picture>;

/// The drawing of one or more areas at one device pixel ratio.
struct DisplayList {
    double ratio = 1;
    /// The device pixels of each area drawn: a front-end whose toolkit does
    /// not clip to them clips each list to them.
    std::vector<layout::PixelRect> deviceAreas;
    std::vector<Item> items;
};

} // namespace scene
