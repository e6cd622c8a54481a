#include "desktop/pictures.h"

#include "desktop/colours.h"
#include "layout/tables.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <utility>

namespace desktop {

namespace {

QString assetName(layout::Asset asset)
{
    const std::string_view name = layout::assetSpec(asset).name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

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

// @p asset at @p device pixels from its SVG source, on the window background;
// a null image when no SVG image plugin is at hand.
QImage renderSvg(layout::Asset asset, QSize device)
{
    QImageReader reader(assetPath(asset), "svg");
    reader.setScaledSize(device);
    const QImage drawn = reader.read();
    if (drawn.isNull())
        return {};
    QImage shown(device, QImage::Format_RGB32);
    shown.fill(qColor(layout::WindowBackground));
    QPainter painter(&shown);
    painter.drawImage(0, 0, drawn);
    return shown;
}

} // namespace

QSize assetSize(layout::Asset asset)
{
    const layout::AssetSpec &spec = layout::assetSpec(asset);
    return {spec.width, spec.height};
}

QString assetPath(layout::Asset asset)
{
    return QStringLiteral(":/assets/") + assetName(asset) + QStringLiteral(".svg");
}

QPixmap assetPixmap(layout::Asset asset, qreal devicePixelRatio)
{
    auto &cache = pixmapCache();
    // Ratios are cached in hundredths; 1.25, 1.5 and 2 are the common ones.
    const int ratioKey = int(std::lround(devicePixelRatio * 100));
    const auto key = std::make_pair(int(asset), ratioKey);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QPixmap pixmap;
    if (ratioKey == 100 || ratioKey == 200) {
        pixmap.load(QStringLiteral(":/pictures/") + assetName(asset) +
                    (ratioKey == 200 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    } else {
        const QSize logical = assetSize(asset);
        const QSize device(int(std::lround(logical.width() * devicePixelRatio)),
                           int(std::lround(logical.height() * devicePixelRatio)));
        QImage image = renderSvg(asset, device);
        if (image.isNull())
            image =
                QImage(QStringLiteral(":/pictures/") + assetName(asset) + QStringLiteral("@2x.png"))
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap = QPixmap::fromImage(std::move(image));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap windowIconPixmap(int side)
{
    return QPixmap(QStringLiteral(":/pictures/window_icon-%1.png").arg(side));
}

} // namespace desktop
