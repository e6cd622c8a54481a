#pragma once

// The logical pixels of each control: its place and size in twips rounded
// by toPixels (types.h), a picture box at its asset's size.

#include "layout/assets.h"
#include "layout/labels.h"
#include "layout/pictures.h"
#include "layout/shapes.h"
#include "layout/types.h"
#include "layout/widgets.h"

#include <cstddef>

namespace layout {

/// The pixels of a label, a shape and a picture box.
constexpr PixelRect labelRect(int label)
{
    const LabelSpec &s = Labels[std::size_t(label)];
    return pixelRect(s.left, s.top, s.width, s.height);
}
constexpr PixelRect shapeRect(int shape)
{
    const ShapeSpec &s = Shapes[std::size_t(shape)];
    return pixelRect(s.left, s.top, s.width, s.height);
}
constexpr PixelRect pictureRect(int picture)
{
    const PictureSpec &p = Pictures[std::size_t(picture)];
    const AssetSpec &a = assetSpec(p.asset);
    return {toPixels(p.left), toPixels(p.top), a.width, a.height};
}
constexpr PixelRect widgetRect(int widget)
{
    const WidgetSpec &w = Widgets[std::size_t(widget)];
    return pixelRect(w.left, w.top, w.width, w.height);
}

} // namespace layout
