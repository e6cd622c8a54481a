#include "desktop/pictures.h"

#include "layout/tables.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <utility>

namespace desktop {

QSize assetSize(layout::Asset asset)
{
    const layout::AssetSpec &spec = layout::assetSpec(asset);
    return {spec.width, spec.height};
}

QString assetPath(layout::Asset asset)
{
    const std::string_view name = assetSpec(asset).name;
    return QStringLiteral(":/assets/") + QString::fromLatin1(name.data(), qsizetype(name.size())) +
           QStringLiteral(".svg");
}

namespace {

QHash<std::pair<int, int>, QPixmap> &pixmapCache()
{
    static QHash<std::pair<int, int>, QPixmap> cache;
    // Pixmaps must not outlive the application object: empty the cache as
    // the application goes.
    static const bool cleared = [] {
        qAddPostRoutine([] { pixmapCache().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return cache;
}

} // namespace

QPixmap assetPixmap(layout::Asset asset, qreal devicePixelRatio)
{
    auto &cache = pixmapCache();
    // Ratios are cached in hundredths; 1.25, 1.5 and 2 are the common ones.
    const int ratioKey = int(std::lround(devicePixelRatio * 100));
    const auto key = std::make_pair(int(asset), ratioKey);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    const QSize logical = assetSize(asset);
    const QSize device(int(std::lround(logical.width() * devicePixelRatio)),
                       int(std::lround(logical.height() * devicePixelRatio)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(assetPath(asset));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace desktop
