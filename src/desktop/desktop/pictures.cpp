#include "desktop/pictures.h"

#include "desktop/colours.h"
#include "layout/tables.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QResource>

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

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The pixels rendered when the program was built, at @p path: a width, a
// height and premultiplied ARGB pixels, all 32-bit little-endian. Read
// without an image decoder, which would look for image plugins first.
QImage readArgb(const QString &path)
{
    const QByteArray bytes = QResource(path).uncompressedData();
    if (bytes.size() < 8)
        return {};
    const int width = int(numberAt(bytes, 0));
    const int height = int(numberAt(bytes, 4));
    if (width <= 0 || height <= 0 || bytes.size() != 8 + qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = numberAt(bytes, 8 + (qsizetype(y) * width + x) * 4);
    }
    return image;
}

// The resource of @p asset's pixels rendered when the program was built, at a device
// pixel ratio of 2 when @p twice, else 1. The window icon is rendered by its side.
QString readyPixelsPath(layout::Asset asset, bool twice)
{
    if (asset == layout::Asset::WindowIcon)
        return QStringLiteral(":/pictures/window_icon-%1.argb")
            .arg(layout::assetSpec(asset).width * (twice ? 2 : 1));
    return QStringLiteral(":/pictures/") + assetName(asset) +
           (twice ? QStringLiteral("@2x.argb") : QStringLiteral(".argb"));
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
        pixmap = QPixmap::fromImage(readArgb(readyPixelsPath(asset, ratioKey == 200)));
    } else {
        const QSize logical = assetSize(asset);
        const QSize device(int(std::lround(logical.width() * devicePixelRatio)),
                           int(std::lround(logical.height() * devicePixelRatio)));
        QImage image = renderSvg(asset, device);
        // Without the SVG image plugin: the pixels rendered for a ratio of 2, scaled.
        if (image.isNull())
            image = readArgb(readyPixelsPath(asset, true))
                        .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap = QPixmap::fromImage(std::move(image));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap windowIconPixmap(int side)
{
    return QPixmap::fromImage(readArgb(QStringLiteral(":/pictures/window_icon-%1.argb").arg(side)));
}

} // namespace desktop
