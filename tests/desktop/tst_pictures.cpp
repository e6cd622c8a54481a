// The pictures at device pixel ratios the build rendered none for, on a machine
// without Qt's SVG image plugin: the ready pixels of ratio 2, scaled, and never blank.
#include "desktop/pictures.h"
#include "layout/tables.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No plugin directories: the image format plugins, SVG's among them, are not
        // found, as on a machine without the SVG plugin installed. The platform
        // plugin is already loaded.
        QCoreApplication::setLibraryPaths({});
        QVERIFY(!QImageReader::supportedImageFormats().contains("svg"));
    }

    void fractionalRatiosWithoutTheSvgPlugin_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<qreal>("ratio");
        for (const layout::AssetSpec &spec : layout::Assets)
            for (const qreal ratio : {1.25, 1.5, 3.0}) {
                const QByteArray name = QByteArray(spec.name.data(), qsizetype(spec.name.size())) +
                                        " at " + QByteArray::number(ratio);
                QTest::newRow(name.constData()) << int(spec.asset) << ratio;
            }
    }

    void fractionalRatiosWithoutTheSvgPlugin()
    {
        QFETCH(int, asset);
        QFETCH(qreal, ratio);
        const layout::AssetSpec &spec = layout::assetSpec(layout::Asset(asset));
        const QImage image = desktop::assetPixmap(layout::Asset(asset), ratio).toImage();
        QCOMPARE(image.size(), QSize(int(std::lround(spec.width * ratio)),
                                     int(std::lround(spec.height * ratio))));
        // Every picture has strokes of ink (black, red or another strong colour) and
        // something lighter than them.
        bool ink = false, light = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ink = ink || (c.alpha() == 255 && std::min({c.red(), c.green(), c.blue()}) < 96);
                light = light || c.alpha() == 0 || std::min({c.red(), c.green(), c.blue()}) > 160;
            }
        QVERIFY2(ink && light, "a blank picture");
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
