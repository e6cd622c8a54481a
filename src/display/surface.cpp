#include "display/surface.h"

#include "display/colours.h"
#include "display/fonts.h"
#include "display/geometry.h"
#include "display/layout_data.h"
#include "display/surface_accessible.h"
#include "display/text.h"

#include <QAccessible>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace display {

namespace {

// What a change of an element repaints: its own pixels and one more around
// them, since at a fractional device pixel ratio its edge pixels are shared
// with its neighbours.
QRect repaintArea(const QRect &area)
{
    return area.adjusted(-1, -1, 1, 1);
}

bool isClickable(const LabelSpec &spec)
{
    return spec.name == "Label4";
}

bool isHorizontalOrVertical(const SegmentSpec &s)
{
    return toPixels(s.x1) == toPixels(s.x2) || toPixels(s.y1) == toPixels(s.y2);
}

// Lines (wires and borders) in whole device pixels. A line one logical pixel
// wide is as many device pixels thick as the ratio rounded, everywhere: at a
// fractional ratio a plain fill covers one or two device pixels depending on
// where it lies, and lines of one diagram would be of two weights.
int lineThickness(qreal ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

// The device pixel where a logical coordinate begins, rounded as the painter
// rounds the edges of a filled rectangle.
int devicePixel(int logical, qreal ratio)
{
    return int(std::lround(logical * ratio));
}

void fillDeviceRect(QPainter &painter, qreal ratio, const QRect &rect, const QColor &colour)
{
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(rect, colour);
    painter.restore();
}

} // namespace

Surface::Surface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("surface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(toPixels(ClientWidth), toPixels(ClientHeight));

    m_labels.reserve(Labels.size());
    for (const LabelSpec &spec : Labels)
        m_labels.push_back({toQString(spec.caption), spec.back, spec.fore, std::nullopt});
    // Every wire is red as the window is created, although every net is 0.
    m_segments.assign(Segments.size(), Red);
    m_shapeVisible.assign(Shapes.size(), true);
    m_shownShapeVisible = m_shapeVisible;
}

void Surface::setCaption(int label, const QString &caption)
{
    LabelState &state = m_labels.at(std::size_t(label));
    if (state.caption != caption) {
        state.caption = caption;
        state.line.reset();
        markDirty(repaintArea(labelArea(label)));
        QAccessibleValueChangeEvent event(this, caption);
        event.setChild(SurfaceAccessible::labelChild(label));
        QAccessible::updateAccessibility(&event);
    }
    if (m_captionChanged)
        m_captionChanged(label);
}

void Surface::setBackColour(int label, Colour colour)
{
    LabelState &state = m_labels.at(std::size_t(label));
    if (state.back != colour) {
        state.back = colour;
        markDirty(repaintArea(labelArea(label)));
    }
}

void Surface::setForeColour(int label, Colour colour)
{
    LabelState &state = m_labels.at(std::size_t(label));
    if (state.fore != colour) {
        state.fore = colour;
        markDirty(repaintArea(labelArea(label)));
    }
}

void Surface::setSegmentColour(int segment, Colour colour)
{
    Colour &current = m_segments.at(std::size_t(segment));
    if (current != colour) {
        current = colour;
        markDirty(segmentArea(segment));
    }
}

void Surface::setWireGroupColour(int net, Colour colour)
{
    const int first = firstSegment(net);
    bool changed = false;
    for (int i = first; i < first + segmentCount(net); ++i) {
        changed = changed || m_segments.at(std::size_t(i)) != colour;
        setSegmentColour(i, colour);
    }
    if (changed) {
        QAccessibleValueChangeEvent event(this, colour == Red ? QStringLiteral("1")
                                                              : QStringLiteral("0"));
        event.setChild(SurfaceAccessible::wireChild(net));
        QAccessible::updateAccessibility(&event);
    }
}

void Surface::setShapeVisible(int shape, bool visible)
{
    if (m_shapeVisible.at(std::size_t(shape)) == visible)
        return;
    m_shapeVisible[std::size_t(shape)] = visible;
    scheduleFlush();
}

void Surface::markDirty(const QRect &area)
{
    m_dirty.push_back(area);
    scheduleFlush();
}

void Surface::scheduleFlush()
{
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &Surface::flush, Qt::QueuedConnection);
    }
}

void Surface::flush()
{
    m_flushQueued = false;
    for (std::size_t i = 0; i < m_shapeVisible.size(); ++i) {
        if (m_shownShapeVisible[i] == m_shapeVisible[i])
            continue;
        m_shownShapeVisible[i] = m_shapeVisible[i];
        m_dirty.push_back(repaintArea(shapeArea(int(i))));
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::shapeChild(int(i)));
        QAccessible::updateAccessibility(&event);
    }
    // A few areas are repainted each on its own; many, as when a replay
    // recolours most wires, as the one rectangle around them, which costs
    // far less to merge than a region of hundreds of pieces.
    std::sort(m_dirty.begin(), m_dirty.end(), [](const QRect &a, const QRect &b) {
        return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
               std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
    });
    m_dirty.erase(std::unique(m_dirty.begin(), m_dirty.end()), m_dirty.end());
    constexpr std::size_t FewAreas = 64;
    if (m_dirty.size() <= FewAreas) {
        for (const QRect &area : m_dirty)
            update(area);
    } else {
        QRect bounds;
        for (const QRect &area : m_dirty)
            bounds |= area;
        update(bounds);
    }
    m_dirty.clear();
}

void Surface::announce(const QString &sentence)
{
    m_status = sentence;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(SurfaceAccessible::statusChild());
    QAccessible::updateAccessibility(&event);
}

QRect Surface::labelArea(int label)
{
    const LabelSpec &s = Labels.at(std::size_t(label));
    return pixelRect(s.left, s.top, s.width, s.height);
}

QRect Surface::shapeArea(int shape)
{
    const ShapeSpec &s = Shapes.at(std::size_t(shape));
    return pixelRect(s.left, s.top, s.width, s.height);
}

QRect Surface::segmentArea(int segment)
{
    const SegmentSpec &s = Segments.at(std::size_t(segment));
    const int x1 = toPixels(s.x1), y1 = toPixels(s.y1);
    const int x2 = toPixels(s.x2), y2 = toPixels(s.y2);
    // A segment covers the pixels of both end points; antialiased diagonals
    // spill into the neighbours. (QRect::normalized() would drop a pixel at
    // each end of a segment written right to left.)
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-1, -1, 1, 1);
}

int Surface::clickableLabelAt(QPoint pos)
{
    for (int i = int(Labels.size()) - 1; i >= 0; --i)
        if (isClickable(Labels[std::size_t(i)]) && labelArea(i).contains(pos))
            return i;
    return -1;
}

void Surface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The region, not its bounding rectangle: a caption written at the top
    // right and one at the far left repaint two small areas, not the window.
    const QRegion &dirty = event->region();
    const QColor background = resolve(WindowBackground, palette());
    for (const QRect &area : dirty)
        painter.fillRect(area, background);

    for (int i = 0; i < int(Labels.size()); ++i)
        if (dirty.intersects(repaintArea(labelArea(i))))
            paintLabel(painter, i);
    for (int i = 0; i < int(Segments.size()); ++i)
        if (dirty.intersects(segmentArea(i)))
            paintSegment(painter, i);
    for (int i = 0; i < int(Shapes.size()); ++i)
        if (m_shapeVisible[std::size_t(i)] && dirty.intersects(repaintArea(shapeArea(i))))
            paintShape(painter, i);
}

void Surface::paintLabel(QPainter &painter, int label) const
{
    const LabelSpec &spec = Labels[std::size_t(label)];
    const LabelState &state = m_labels[std::size_t(label)];
    const QRect area = labelArea(label);
    const QPalette &pal = palette();

    if (!spec.transparent)
        painter.fillRect(area, resolve(state.back, pal));
    QRect textArea = area;
    if (spec.border) {
        // A flat single-line border inside the box's own device pixels, in
        // the window-text colour.
        const qreal ratio = devicePixelRatioF();
        const int thickness = lineThickness(ratio);
        const int left = devicePixel(area.left(), ratio);
        const int top = devicePixel(area.top(), ratio);
        const int right = devicePixel(area.right() + 1, ratio);
        const int bottom = devicePixel(area.bottom() + 1, ratio);
        const QColor colour = resolve(WindowText, pal);
        fillDeviceRect(painter, ratio, QRect(left, top, right - left, thickness), colour);
        fillDeviceRect(painter, ratio, QRect(left, bottom - thickness, right - left, thickness),
                       colour);
        fillDeviceRect(painter, ratio, QRect(left, top, thickness, bottom - top), colour);
        fillDeviceRect(painter, ratio, QRect(right - thickness, top, thickness, bottom - top),
                       colour);
        textArea.adjust(1, 1, -1, -1);
    }
    if (state.caption.isEmpty())
        return;
    if (!state.line)
        state.line = prepareCaptionLine(fontFor(spec.font), state.caption, textArea,
                                        spec.align == Align::Centre);
    painter.save();
    painter.setPen(resolve(state.fore, pal));
    painter.setClipRect(textArea);
    drawCaptionLine(painter, *state.line);
    painter.restore();
}

void Surface::paintShape(QPainter &painter, int shape) const
{
    const ShapeSpec &spec = Shapes[std::size_t(shape)];
    const QRect area = shapeArea(shape);
    // The border lies inside the box: inset by half the pen so a 2-pixel
    // pen covers exactly the two outer pixel rows.
    const qreal half = spec.borderWidth / 2.0;
    const QRectF outline = QRectF(area).adjusted(half, half, -half, -half);
    QPen pen(resolve(spec.border, palette()), spec.borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    if (spec.kind == ShapeKind::Ellipse) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
    painter.restore();
}

void Surface::paintSegment(QPainter &painter, int segment) const
{
    const SegmentSpec &spec = Segments[std::size_t(segment)];
    const QColor colour = resolve(m_segments[std::size_t(segment)], palette());
    const int x1 = toPixels(spec.x1), y1 = toPixels(spec.y1);
    const int x2 = toPixels(spec.x2), y2 = toPixels(spec.y2);
    if (isHorizontalOrVertical(spec)) {
        // A run of whole device pixels covering both end pixels: each
        // logical pixel of the run is a square of the line's thickness where
        // the logical pixel begins, so the runs of a wire meet at its corners.
        const qreal ratio = devicePixelRatioF();
        const int thickness = lineThickness(ratio);
        const int left = devicePixel(std::min(x1, x2), ratio);
        const int top = devicePixel(std::min(y1, y2), ratio);
        const int right = devicePixel(std::max(x1, x2), ratio) + thickness;
        const int bottom = devicePixel(std::max(y1, y2), ratio) + thickness;
        fillDeviceRect(painter, ratio, QRect(left, top, right - left, bottom - top), colour);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
    painter.restore();
}

void Surface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedLabel = clickableLabelAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void Surface::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the same label.
    if (event->button() == Qt::LeftButton) {
        const int label = clickableLabelAt(event->position().toPoint());
        const bool clicked = label >= 0 && label == m_pressedLabel;
        m_pressedLabel = -1;
        if (clicked)
            emit labelClicked(label);
    }
    QWidget::mouseReleaseEvent(event);
}

void Surface::mouseMoveEvent(QMouseEvent *event)
{
    const bool overLink = clickableLabelAt(event->position().toPoint()) >= 0;
    setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

} // namespace display
