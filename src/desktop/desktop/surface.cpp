#include "desktop/surface.h"

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/pictures.h"
#include "desktop/surface_accessible.h"
#include "form/main_form.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

QRect Surface::pictureArea(int picture)
{
    return toQRect(layout::pictureRect(picture));
}

QRect Surface::pictureRepaintArea(int picture)
{
    return pictureArea(picture).adjusted(-1, -1, 1, 1);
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
                  changes.shapes.size() + changes.pictures.size());
    // Captions and wire values are read by a screen reader when it visits
    // them; the painted elements have no value interface to report changes
    // through. Rings report that they were shown or hidden.
    for (int label : changes.captions) {
        m_lines[std::size_t(label)].reset();
        dirty.push_back(labelRepaintArea(label));
    }
    for (int label : changes.colours)
        dirty.push_back(labelRepaintArea(label));
    for (int segment : changes.segments)
        dirty.push_back(segmentRepaintArea(segment));
    for (int shape : changes.shapes) {
        dirty.push_back(shapeRepaintArea(shape));
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::shapeChild(shape));
        QAccessible::updateAccessibility(&event);
    }
    for (int picture : changes.pictures) {
        dirty.push_back(pictureRepaintArea(picture));
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::pictureChild(picture));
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

// How the sentence reaches the screen reader, and why this way: Qt 6.4 has
// no announcement event, and of what it can send, Orca speaks a sentence
// that belongs to no focused control only as a notification that appears.
// - A changed name or description: Qt 6.4's AT-SPI bridge sends the object
//   itself instead of the new text with the change, which Orca cannot speak
//   even for the control that has the focus; and for any other object Orca
//   ignores the change.
// - QAccessible::Alert: the bridge drops it.
// - Text inserted into a status line: Orca speaks text changes of the
//   focused control only.
// - Live regions: Qt 6.4 cannot set object attributes, and Orca watches live
//   regions in web pages only.
// So the status child has the notification role; for each sentence it hides
// and shows again with the sentence as its name, and Orca speaks the role and
// the name. The keyboard focus stays where it is.
void Surface::announce()
{
    const int child = SurfaceAccessible::statusChild();
    m_statusShowing = false;
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    hidden.setChild(child);
    QAccessible::updateAccessibility(&hidden);
    m_statusShowing = true;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    shown.setChild(child);
    QAccessible::updateAccessibility(&shown);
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
    // The picture boxes lie above everything else; a later one above an
    // earlier one.
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        if (m_form.isPictureVisible(i) && dirty.intersects(pictureRepaintArea(i)))
            paintPicture(painter, i);
}

void Surface::paintPicture(QPainter &painter, int picture) const
{
    // The picture at its natural size on the window background: PNGs drawn
    // so when the program was built.
    const QRect area = pictureArea(picture);
    painter.drawPixmap(area.topLeft(), assetPixmap(layout::Pictures[std::size_t(picture)].asset,
                                                   devicePixelRatioF()));
}

void Surface::paintLabel(QPainter &painter, int label) const
{
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    const QRect area = labelArea(label);

    if (!spec.transparent)
        painter.fillRect(area, qColor(m_form.backColour(label)));
    QRect textArea = area;
    if (spec.border) {
        // A flat single-line border inside the box's own device pixels, in
        // the window-text colour.
        const QColor border = qColor(layout::WindowText);
        const qreal ratio = devicePixelRatioF();
        const layout::DeviceFrame frame = layout::deviceFrame(layout::labelRect(label), ratio);
        painter.save();
        painter.scale(1 / ratio, 1 / ratio); // device pixels
        for (const layout::PixelRect &edge : {frame.top, frame.bottom, frame.left, frame.right})
            painter.fillRect(toQRect(edge), border);
        painter.restore();
        textArea.adjust(1, 1, -1, -1);
    }
    // A caption of blanks, as every bit box shows before its first bit, has
    // nothing to draw: no font need be made ready for it.
    const std::u16string &caption = m_form.caption(label);
    if (caption.find_first_not_of(u' ') == std::u16string::npos)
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
    // a wire has the wire's colour, on the slanted wires too. Each logical
    // pixel of a run is a square of the line's thickness where the logical
    // pixel begins, so the runs of a wire meet at its corners, joined where
    // a fractional ratio would leave a step between them.
    const QColor colour = qColor(m_form.segmentColour(segment));
    const qreal ratio = devicePixelRatioF();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio); // device pixels
    for (const layout::PixelRect &run :
         layout::segmentDevicePixels(layout::Segments[std::size_t(segment)], ratio))
        painter.fillRect(toQRect(run), colour);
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

} // namespace desktop
