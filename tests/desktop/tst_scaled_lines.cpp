// Lines at any scale (QT_SCALE_FACTOR, as --scale sets it): every wire is
// made of whole device pixels in the wire's own colour, never a blend of it
// and what lies beneath, and every wire and every bit box's border is equally
// thick: as many device pixels as the scale, rounded (exactly the scale at
// 2, 3 and 4).
//
// For the wires the surface is painted twice, once with every wire red as
// designed and once with every net 0, and nothing else changes between the
// two: the pixels that differ are the wires' pixels.
#include "desktop/colours.h"
#include "desktop/surface.h"
#include "form/main_form.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"
#include "shown_colours.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace layout;

namespace {

struct NoWindowSystem : form::WindowSystem {
    void centreOnScreen() override {}
    void endProgram() override {}
    void showCredits() override {}
};

// The segments whose pixels are checked, each with the direction in which
// its thickness is measured. A slanted wire's pixels are checked for their
// colour only: across a slant the squares of neighbouring pixels meet.
enum class Run { Horizontal, Vertical, Slanted };

struct CheckedSegment {
    int segment;
    Run run;
};

std::vector<CheckedSegment> checkedSegments()
{
    std::vector<CheckedSegment> checked;
    for (int i = 0; i < int(Segments.size()); ++i) {
        const SegmentSpec &s = Segments[std::size_t(i)];
        const Run run = isSlanted(s)                       ? Run::Slanted
                        : toPixels(s.y1) == toPixels(s.y2) ? Run::Horizontal
                                                           : Run::Vertical;
        checked.push_back({i, run});
    }
    return checked;
}

// The device pixels that cover a logical rectangle, wholly or in part.
QRect deviceRect(const QRect &logical, qreal ratio)
{
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.right() + 1) * ratio));
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio));
    return {left, top, right - left, bottom - top};
}

int expectedThickness(qreal ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

// The form as the window shows it before any input, with its rings and the
// zoom panel's frame hidden.
struct Fixture {
    NoWindowSystem system;
    form::MainForm state{system};
    desktop::Surface surface{state};

    Fixture()
    {
        state.INVISIBLECIRCLE();
        state.Disable_the_Visual_of_Logic_Gates();
        surface.show();
    }

    QImage paint() { return surface.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

struct Renderings {
    QImage red;   // every wire red, as designed
    QImage black; // every net 0: every wire in the window-text colour
    qreal ratio = 1;
    std::vector<bool> shapeVisible;
    std::vector<bool> pictureVisible;

    bool isWire(int x, int y) const { return red.pixel(x, y) != black.pixel(x, y); }
};

Renderings render()
{
    Fixture fixture;
    Renderings result;
    result.red = fixture.paint();
    for (int net = 1; net <= NetCount; ++net)
        fixture.state.Paint_Net(net, 0);
    result.black = fixture.paint();
    result.ratio = result.red.devicePixelRatio();
    for (int i = 0; i < int(Shapes.size()); ++i)
        result.shapeVisible.push_back(fixture.state.isShapeVisible(i));
    for (int i = 0; i < int(Pictures.size()); ++i)
        result.pictureVisible.push_back(fixture.state.isPictureVisible(i));
    return result;
}

QString labelName(int label)
{
    const LabelSpec &row = Labels[std::size_t(label)];
    const QString name = QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
    return row.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(row.index);
}

QString where(int segment)
{
    const SegmentSpec &s = Segments[std::size_t(segment)];
    return QStringLiteral("segment %1 (Line%2(%3), %4,%5-%6,%7)")
        .arg(segment)
        .arg(s.net)
        .arg(s.index)
        .arg(s.x1)
        .arg(s.y1)
        .arg(s.x2)
        .arg(s.y2);
}

} // namespace

class TestScaledLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_renderings = render();
        QVERIFY(!m_renderings.red.isNull());
        QCOMPARE(m_renderings.red.size(), m_renderings.black.size());
        qInfo("device pixel ratio %g", m_renderings.ratio);
    }

    // No pixel of a wire is a blend: red in the one rendering and the
    // window-text colour in the other, exactly.
    void wirePixelsAreWhole()
    {
        const Renderings &r = m_renderings;
        const QRgb red = shown::Red.rgb();
        const QRgb black = shown::Text.rgb();
        for (const CheckedSegment &c : checkedSegments()) {
            const QRect area =
                deviceRect(desktop::Surface::segmentRepaintArea(c.segment), r.ratio) &
                QRect(QPoint(0, 0), r.red.size());
            int wirePixels = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!r.isWire(x, y))
                        continue;
                    ++wirePixels;
                    if (r.red.pixel(x, y) != red || r.black.pixel(x, y) != black) {
                        const QString message = QStringLiteral("%1: device pixel %2,%3 is %4 / %5")
                                                    .arg(where(c.segment))
                                                    .arg(x)
                                                    .arg(y)
                                                    .arg(QColor(r.red.pixel(x, y)).name(),
                                                         QColor(r.black.pixel(x, y)).name());
                        QFAIL(qPrintable(message));
                    }
                }
            }
            QVERIFY2(wirePixels > 0,
                     qPrintable(where(c.segment) + QStringLiteral(" is not drawn")));
        }
    }

    // Each slanted wire as painted is one 8-connected run of wire pixels
    // from the device pixel of its one end to that of its other, never a row
    // of separate dots, whatever the scale.
    void slantedWiresAreConnected()
    {
        const Renderings &r = m_renderings;
        int slanted = 0;
        for (const CheckedSegment &c : checkedSegments()) {
            if (c.run != Run::Slanted)
                continue;
            ++slanted;
            const SegmentSpec &s = Segments[std::size_t(c.segment)];
            const QPoint start(devicePixel(toPixels(s.x1), r.ratio),
                               devicePixel(toPixels(s.y1), r.ratio));
            const QPoint end(devicePixel(toPixels(s.x2), r.ratio),
                             devicePixel(toPixels(s.y2), r.ratio));
            // Within the device pixels of the wire's own box.
            const QRect area =
                deviceRect(desktop::Surface::segmentRepaintArea(c.segment), r.ratio) &
                QRect(QPoint(0, 0), r.red.size());
            QVERIFY2(r.isWire(start.x(), start.y()), qPrintable(where(c.segment)));
            std::vector<QPoint> queue{start};
            std::vector<bool> reached(std::size_t(area.width() * area.height()), false);
            const auto at = [&](QPoint p) {
                return std::size_t((p.y() - area.top()) * area.width() + p.x() - area.left());
            };
            reached[at(start)] = true;
            while (!queue.empty()) {
                const QPoint p = queue.back();
                queue.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        if (area.contains(n) && !reached[at(n)] && r.isWire(n.x(), n.y())) {
                            reached[at(n)] = true;
                            queue.push_back(n);
                        }
                    }
            }
            QVERIFY2(area.contains(end) && reached[at(end)],
                     qPrintable(where(c.segment) + QStringLiteral(" falls apart")));
        }
        QVERIFY(slanted > 0);
    }

    // Across a straight wire, wherever no other wire or shape comes near,
    // lie exactly as many wire pixels as the scale rounded, in one run that
    // overlaps the wire's own logical pixel: no wire is thinner or thicker
    // than the others, and none is moved off its place.
    void everyWireIsEquallyThick()
    {
        const Renderings &r = m_renderings;
        const int width = expectedThickness(r.ratio);
        int crossings = 0;
        for (const CheckedSegment &c : checkedSegments()) {
            if (c.run == Run::Slanted)
                continue;
            const SegmentSpec &s = Segments[std::size_t(c.segment)];
            const bool horizontal = c.run == Run::Horizontal;
            // The wire's logical row (or column) and its extent along it.
            const int across = horizontal ? toPixels(s.y1) : toPixels(s.x1);
            const int from = horizontal ? std::min(toPixels(s.x1), toPixels(s.x2))
                                        : std::min(toPixels(s.y1), toPixels(s.y2));
            const int to = horizontal ? std::max(toPixels(s.x1), toPixels(s.x2))
                                      : std::max(toPixels(s.y1), toPixels(s.y2));
            for (int along = from + 2; along <= to - 2; ++along) {
                const QPoint logical = horizontal ? QPoint(along, across) : QPoint(across, along);
                bool alone = true;
                for (int j = 0; j < int(Segments.size()) && alone; ++j)
                    alone = j == c.segment ||
                            !desktop::Surface::segmentRepaintArea(j).contains(logical);
                for (int j = 0; j < int(Shapes.size()) && alone; ++j)
                    alone = !r.shapeVisible[std::size_t(j)] ||
                            !desktop::Surface::shapeRepaintArea(j).contains(logical);
                // The gate icons cover the ends of the wires that run into them.
                for (int j = 0; j < int(Pictures.size()) && alone; ++j)
                    alone = !r.pictureVisible[std::size_t(j)] ||
                            !desktop::Surface::pictureRepaintArea(j).contains(logical);
                if (!alone)
                    continue;
                // The device line through the middle of the logical pixel,
                // across the wire, within one logical pixel either side.
                const int middle = int(std::floor((along + 0.5) * r.ratio));
                const int first = int(std::floor((across - 1) * r.ratio));
                const int last = int(std::ceil((across + 2) * r.ratio)) - 1;
                std::vector<int> wire;
                for (int d = first; d <= last; ++d) {
                    const bool on = horizontal ? r.isWire(middle, d) : r.isWire(d, middle);
                    if (on)
                        wire.push_back(d);
                }
                const QString message = QStringLiteral("%1 at logical %2,%3: %4 device pixels")
                                            .arg(where(c.segment))
                                            .arg(logical.x())
                                            .arg(logical.y())
                                            .arg(wire.size());
                QVERIFY2(int(wire.size()) == width, qPrintable(message));
                QVERIFY2(wire.back() - wire.front() + 1 == width, qPrintable(message));
                const bool overlapsItsPixel =
                    wire.back() + 1 > across * r.ratio && wire.front() < (across + 1) * r.ratio;
                QVERIFY2(overlapsItsPixel, qPrintable(message + QStringLiteral(", off its place")));
                ++crossings;
            }
        }
        // Most positions along the wires are clear of other wires.
        QVERIFY(crossings > 1000);
    }

    // From the middle of each bit box outwards, on each of its four sides,
    // the border is a run of exactly the wires' thickness: no box is framed
    // more heavily than another, and no side more than another.
    void boxBordersAreEquallyThick()
    {
        Fixture fixture;
        const QImage image = fixture.paint();
        const QColor border = shown::Text;
        const qreal ratio = image.devicePixelRatio();
        const int thickness = expectedThickness(ratio);
        int boxes = 0;
        for (int i = 0; i < int(Labels.size()); ++i) {
            if (!Labels[std::size_t(i)].border)
                continue;
            ++boxes;
            // As first shown the boxes are empty and light inside.
            QVERIFY(desktop::qColor(fixture.state.backColour(i)) != border);
            const QRect box = desktop::Surface::labelArea(i);
            for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                // A line from inside the box across this side, clear of the
                // wires that end on the box (they are drawn over its border).
                const QPoint side = step.x() != 0 ? QPoint(0, 1) : QPoint(1, 0);
                QPoint logical = box.center();
                for (int offset : {0, 3, -3, 6, -6}) {
                    logical = box.center() + side * offset;
                    QPoint edge = logical;
                    while (box.contains(edge + step))
                        edge += step;
                    bool clear = true;
                    for (int j = 0; j < int(Segments.size()) && clear; ++j)
                        clear = !desktop::Surface::segmentRepaintArea(j).contains(edge);
                    if (clear)
                        break;
                }
                // Inside the box to its border, then along the border.
                QPoint p(int((logical.x() + 0.5) * ratio), int((logical.y() + 0.5) * ratio));
                const int reach = int(std::max(box.width(), box.height()) * ratio);
                for (int n = 0; n < reach && image.pixelColor(p) != border; ++n)
                    p += step;
                int run = 0;
                for (; image.pixelColor(p) == border && run <= thickness; p += step)
                    ++run;
                const QString message = QStringLiteral("%1 towards %2,%3: %4 device pixels")
                                            .arg(labelName(i))
                                            .arg(step.x())
                                            .arg(step.y())
                                            .arg(run);
                QVERIFY2(run == thickness, qPrintable(message));
            }
        }
        QCOMPARE(boxes, 48);
    }

    // Each side of each rectangle frame is whole device pixels in the frame's
    // colour from the edge of the box's own device pixels inwards, as many as
    // its width times the scale, rounded (a 1-pixel frame as thick as a bit
    // box's border): at 1.5 a pen of 1.5 device pixels drew one side one
    // pixel thinner than another, and outside the box.
    void framesAreWholeDevicePixelsInsideTheirBoxes()
    {
        Fixture fixture;
        const QImage image = fixture.paint();
        const qreal ratio = image.devicePixelRatio();
        struct Frame {
            const char *name;
            QColor colour;
        };
        // The frames clear of labels and wires at the middle of each side.
        for (const Frame &frame :
             {Frame{"Shape2", shown::DarkPurple}, Frame{"Shape3", shown::Text}}) {
            const int shape = findShape(frame.name);
            QVERIFY(fixture.state.isShapeVisible(shape));
            const int thickness =
                std::max(1, int(std::lround(Shapes[std::size_t(shape)].borderWidth * ratio)));
            const QRect box = desktop::Surface::shapeArea(shape);
            const auto device = [&](int logical) { return int(std::floor(logical * ratio + 0.5)); };
            const QRect d(QPoint(device(box.left()), device(box.top())),
                          QPoint(device(box.right() + 1) - 1, device(box.bottom() + 1) - 1));
            const int middleX = (d.left() + d.right()) / 2, middleY = (d.top() + d.bottom()) / 2;
            struct Side {
                const char *name;
                QPoint edge, inwards;
            };
            for (const Side &side : {Side{"left", {d.left(), middleY}, {1, 0}},
                                     Side{"right", {d.right(), middleY}, {-1, 0}},
                                     Side{"top", {middleX, d.top()}, {0, 1}},
                                     Side{"bottom", {middleX, d.bottom()}, {0, -1}}}) {
                int run = 0;
                for (QPoint p = side.edge; image.pixelColor(p) == frame.colour && run <= thickness;
                     p += side.inwards)
                    ++run;
                const QString message = QStringLiteral("%1, %2 side: %3 device pixels from %4,%5")
                                            .arg(QLatin1String(frame.name))
                                            .arg(QLatin1String(side.name))
                                            .arg(run)
                                            .arg(side.edge.x())
                                            .arg(side.edge.y());
                QVERIFY2(run == thickness, qPrintable(message));
            }
        }
    }

private:
    Renderings m_renderings;
};

QTEST_MAIN(TestScaledLines)
#include "tst_scaled_lines.moc"
