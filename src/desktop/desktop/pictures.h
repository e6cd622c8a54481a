#pragma once

#include "layout/types.h"

#include <QPixmap>
#include <QSize>

namespace desktop {

/// The logical pixel size of @p asset.
QSize assetSize(layout::Asset asset);

/// @p asset rendered from its vector source at its exact size times
/// @p devicePixelRatio; rendered once per ratio and cached.
QPixmap assetPixmap(layout::Asset asset, qreal devicePixelRatio);

/// The resource path of @p asset's vector source (":/assets/NAME.svg").
QString assetPath(layout::Asset asset);

} // namespace desktop
