#pragma once

#include "display/layout_types.h"

#include <QPixmap>
#include <QSize>

namespace display {

/// The logical pixel size of @p asset.
QSize assetSize(Asset asset);

/// @p asset rendered from its vector source at its exact size times
/// @p devicePixelRatio; rendered once per ratio and cached.
QPixmap assetPixmap(Asset asset, qreal devicePixelRatio);

/// The resource path of @p asset's vector source (":/assets/NAME.svg").
QString assetPath(Asset asset);

} // namespace display
