#pragma once

#include "layout/types.h"

#include <QPixmap>
#include <QSize>

namespace desktop {

/// The logical pixel size of @p asset.
QSize assetSize(layout::Asset asset);

/// @p asset at its exact size times @p devicePixelRatio, on the window
/// background, as a picture box shows it. At ratios 1 and 2 it is the
/// rendering made when the program was built; at any other ratio it is rendered
/// from its SVG source by Qt's SVG image plugin, loaded only then (or, if the
/// plugin is missing, the 2x rendering smoothly scaled). Made once per ratio
/// and cached.
QPixmap assetPixmap(layout::Asset asset, qreal devicePixelRatio);

/// The window icon at @p side x @p side pixels, 16 to 64 in steps of 16.
QPixmap windowIconPixmap(int side);

/// The resource path of @p asset's vector source (":/assets/NAME.svg").
QString assetPath(layout::Asset asset);

} // namespace desktop
