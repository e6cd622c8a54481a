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

#include <variant>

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
    , m_scene(form)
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
    return toQRect(scene::repaintArea(layout::pictureRect(picture)));
}

QRect Surface::labelRepaintArea(int label)
{
    return toQRect(scene::repaintArea(layout::labelRect(label)));
}

QRect Surface::shapeRepaintArea(int shape)
{
    return toQRect(scene::repaintArea(layout::shapeRect(shape)));
}

QRect Surface::segmentRepaintArea(int segment)
{
    return toQRect(scene::repaintArea(layout::segmentRect(segment)));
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
    // Captions and wire values are read by a screen reader when it visits
    // them; the painted elements have no value interface to report changes
    // through. Rings report that they were shown or hidden.
    for (int label : changes.captions)
        m_lines[std::size_t(label)].reset();
    for (int shape : changes.shapes) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::shapeChild(shape));
        QAccessible::updateAccessibility(&event);
    }
    for (int picture : changes.pictures) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(SurfaceAccessible::pictureChild(picture));
        QAccessible::updateAccessibility(&event);
    }
    for (const layout::PixelRect &area : m_scene.apply(changes))
        update(toQRect(area));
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
    // The region, not its bounding rectangle: a caption written at the top
    // right and one at the far left repaint two small areas, not the window.
    // The painter clips to the region.
    std::vector<layout::PixelRect> areas;
    for (const QRect &area : event->region())
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    const qreal ratio = devicePixelRatioF();
    m_scene.draw(areas, ratio, m_metrics, m_list);

    QPainter painter(this);
    // Fills in device pixels, the rest in logical ones; the painter's
    // transform changes only between the two.
    bool inDevicePixels = false;
    const auto use = [&](bool device) {
        if (device != inDevicePixels)
            painter.setWorldTransform(device ? QTransform::fromScale(1 / ratio, 1 / ratio)
                                             : QTransform());
        inDevicePixels = device;
    };
    for (const scene::Item &item : m_list.items) {
        if (const auto *fill = std::get_if<scene::Fill>(&item)) {
            use(true);
            painter.fillRect(toQRect(fill->device), qColor(fill->colour));
        } else if (const auto *caption = std::get_if<scene::Caption>(&item)) {
            use(false);
            paint(painter, *caption);
        } else if (const auto *ring = std::get_if<scene::Ring>(&item)) {
            use(false);
            QPen pen(qColor(ring->colour), ring->pen / ratio);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.save();
            painter.setBrush(Qt::NoBrush);
            painter.setPen(pen);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(QPointF(ring->centreX / ratio, ring->centreY / ratio),
                                ring->radiusX / ratio, ring->radiusY / ratio);
            painter.restore();
        } else if (const auto *picture = std::get_if<scene::Picture>(&item)) {
            // The picture at its natural size on the window background: PNGs
            // drawn so when the program was built.
            use(false);
            painter.drawPixmap(
                QPoint(picture->box.x, picture->box.y),
                assetPixmap(layout::Pictures[std::size_t(picture->picture)].asset, ratio));
        }
    }
}

void Surface::paint(QPainter &painter, const scene::Caption &caption)
{
    std::optional<CaptionLine> &line = m_lines[std::size_t(caption.label)];
    if (!line)
        line = CaptionLine{condensedFont(fontFor(caption.font), caption.condense),
                           toQString(caption.text), QPointF(caption.x, caption.baseline)};
    painter.save();
    painter.setPen(qColor(caption.colour));
    painter.setClipRect(toQRect(caption.clip));
    drawCaptionLine(painter, *line);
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
