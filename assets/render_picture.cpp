// Renders one of the program's SVG pictures as a PNG, at build time:
//     adder-sim-render-picture <input.svg> <scale> <output.png> [opaque]
//
// The picture is drawn at its own size (one SVG unit a pixel) times scale,
// rounded; a scale written "<N>px" draws it N pixels wide. With "opaque" it is put on the window
// background and stored without transparency, as a picture box shows it: rendered on a transparent
// image and then drawn on the background.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// The scale of "<scale>" or "<N>px" for a picture @p width units wide; 0
// when it is no scale.
double scaleOf(const char *text, int width)
{
    QString scale = QString::fromLocal8Bit(text);
    const bool pixels = scale.endsWith(QLatin1String("px"));
    if (pixels)
        scale.chop(2);
    bool ok = false;
    double value = scale.toDouble(&ok);
    if (ok && pixels)
        value = width > 0 ? value / width : 0;
    return ok && value > 0 && value <= 16 ? value : 0;
}

void appendNumber(QByteArray &bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

bool writeArgb(const QImage &picture, const QString &path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(8 + image.width() * image.height() * 4);
    appendNumber(bytes, quint32(image.width()));
    appendNumber(bytes, quint32(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            appendNumber(bytes, row[x]);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool opaque = argc == 5 && std::strcmp(argv[4], "opaque") == 0;
    if (argc != 4 && !opaque) {
        std::fprintf(stderr, "usage: %s <input.svg> <scale> <output.png> [opaque]\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const double scale = scaleOf(argv[2], renderer.defaultSize().width());
    if (scale == 0) {
        std::fprintf(stderr, "%s: bad scale %s\n", argv[0], argv[2]);
        return 2;
    }
    const int width = qRound(renderer.defaultSize().width() * scale);
    const int height = qRound(renderer.defaultSize().height() * scale);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (opaque) {
        // The window background, white in the light style every front-end
        // shows.
        QImage shown(width, height, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        painter.drawImage(0, 0, image);
        painter.end();
        image = shown;
    }
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool written = output.endsWith(QLatin1String(".argb")) ? writeArgb(image, output)
                                                                 : image.save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
