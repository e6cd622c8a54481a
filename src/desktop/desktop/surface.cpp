#include "desktop/surface.h"

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/surface_accessible.h"
#include "form/accessible_names.h"
#include "form/main_form.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace desktop {

namespace {

QRect toQRect(const layout::PixelRect &r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace

Surface::Surface(const form::MainForm &form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_lines(layout::Labels.size())
{
    setObjectName(QStringLiteral("surface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(layout::toPixels(layout::ClientWidth), layout::toPixels(layout::ClientHeight));
}

QRect Surface::labelArea(int label)
{
    return toQRect(layout::labelRect(label));
}

QRect Surface::shapeArea(int shape)
{
    return toQRect(layout::shapeRect(shape));
}

QRect Surface::segmentArea(int segment)
{
    return toQRect(layout::segmentRect(segment));
}

QRect Surface::labelRepaintArea(int label)
{
    return labelArea(label).adjusted(-1, -1, 1, 1);
}

QRect Surface::shapeRepaintArea(int shape)
{
    return shapeArea(shape).adjusted(-1, -1, 1, 1);
}

QRect Surface::segmentRepaintArea(int segment)
{
    return segmentArea(segment).adjusted(-1, -1, 1, 1);
}

int Surface::clickableLabelAt(QPoint pos)
{
    for (int i = int(layout::Labels.size()) - 1; i >= 0; --i)
        if (layout::Labels[std::size_t(i)].clickable && labelArea(i).contains(pos))
            return i;
    return -1;
}

void Surface::apply(const form::Changes &changes)
{
    std::vector<QRect> dirty;
    dirty.reserve(changes.captions.size() + changes.colours.size() + changes.segments.size() +
                  changes.shapes.size());
    for (int label : changes.captions) {
        m_lines[std::size_t(label)].reset();
        dirty.push_back(labelRepaintArea(label));
        QAccessibleValueChangeEvent event(this, toQString(m_form.caption(label)));
        event.setChild(SurfaceAccessible::labelChild(label));
        QAccessible::updateAccessibility(&event);
    }
    for (int label : changes.colours)
        dirty.push_back(labelRepaintArea(label));
    int lastNet = 0;
    for (int segment : changes.segments) {
        dirty.push_back(segmentRepaintArea(segment));
        // A wire group changes as a whole: one event for the group.
        const int net = layout::Segments[std::size_t(segment)].net;
        if (net == lastNet)
            continue;
        lastNet = net;
        const bool one = m_form.segmentColour(segment) == layout::Red;
        QAccessibleValueChangeEvent event(this,
                                          QString::fromStdString(form::wireAccessibleValue(one)));
        event.setChild(SurfaceAccessible::wireChild(net));
        QAccessible::updateAccessibility(&event);
    }
    for (int shape : changes.shapes) {
        dirty.push_back(shapeRepaintArea(shape));
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::shapeChild(shape));
        QAccessible::updateAccessibility(&event);
    }
    // A few areas are repainted each on its own; many, as when a replay
    // recolours most wires, as the one rectangle around them, which costs
    // far less to merge than a region of hundreds of pieces.
    std::sort(dirty.begin(), dirty.end(), [](const QRect &a, const QRect &b) {
        return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
               std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
    });
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    constexpr std::size_t FewAreas = 64;
    if (dirty.size() <= FewAreas) {
        for (const QRect &area : dirty)
            update(area);
    } else {
        QRect bounds;
        for (const QRect &area : dirty)
            bounds |= area;
        update(bounds);
    }
}

void Surface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The region, not its bounding rectangle: a caption written at the top
    // right and one at the far left repaint two small areas, not the window.
    const QRegion &dirty = event->region();
    const QColor background = qColor(layout::WindowBackground);
    for (const QRect &area : dirty)
        painter.fillRect(area, background);

    for (int i = 0; i < int(layout::Labels.size()); ++i)
        if (dirty.intersects(labelRepaintArea(i)))
            paintLabel(painter, i);
    for (int i = 0; i < int(layout::Segments.size()); ++i)
        if (dirty.intersects(segmentRepaintArea(i)))
            paintSegment(painter, i);
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        if (m_form.isShapeVisible(i) && dirty.intersects(shapeRepaintArea(i)))
            paintShape(painter, i);
}

void Surface::paintLabel(QPainter &painter, int label) const
{
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    const QRect area = labelArea(label);

    if (!spec.transparent)
        painter.fillRect(area, qColor(m_form.backColour(label)));
    QRect textArea = area;
    if (spec.border) {
        // A flat single-line border inside the box, in the window-text colour.
        const QColor border = qColor(layout::WindowText);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), border);
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), border);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), border);
        painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), border);
        textArea.adjust(1, 1, -1, -1);
    }
    const std::u16string &caption = m_form.caption(label);
    if (caption.empty())
        return;
    std::optional<CaptionLine> &line = m_lines[std::size_t(label)];
    if (!line)
        line = prepareCaptionLine(fontFor(spec.font), toQString(caption), textArea,
                                  spec.align == layout::Align::Centre);
    painter.save();
    painter.setPen(qColor(m_form.foreColour(label)));
    painter.setClipRect(textArea);
    drawCaptionLine(painter, *line);
    painter.restore();
}

void Surface::paintShape(QPainter &painter, int shape) const
{
    const layout::ShapeSpec &spec = layout::Shapes[std::size_t(shape)];
    const QRect area = shapeArea(shape);
    // The border lies inside the box: inset by half the pen so a 2-pixel
    // pen covers exactly the two outer pixel rows.
    const qreal half = spec.borderWidth / 2.0;
    const QRectF outline = QRectF(area).adjusted(half, half, -half, -half);
    QPen pen(qColor(spec.border), spec.borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    if (spec.kind == layout::ShapeKind::Ellipse) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
    painter.restore();
}

void Surface::paintSegment(QPainter &painter, int segment) const
{
    // Runs of whole logical pixels, never antialiased: every device pixel of
    // a wire has the wire's colour, on the slanted wires too.
    const QColor colour = qColor(m_form.segmentColour(segment));
    for (const layout::PixelRect &run :
         layout::segmentPixels(layout::Segments[std::size_t(segment)]))
        painter.fillRect(toQRect(run), colour);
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

} // namespace desktop
