/*
 * Presents the painted diagram to assistive technology as one pane whose children stand for
 * labels, shapes, wire groups and a status line. The pane registers them once, and that
 * registration order is the index scheme which labelChild, shapeChild, wireChild and statusChild
 * compute. An element keeps its kind and position and reads the name tables or the live Surface
 * when asked, so a new caption or colour needs no update here.
 */
#include "display/surface_accessible.h"

#include "display/accessible_names.h"
#include "display/colours.h"
#include "display/layout_data.h"
#include "display/surface.h"

namespace display {

namespace {

enum class ElementKind { Label, Shape, Wire, Status };

// One painted element: it has no QObject of its own and lives inside the
// surface's accessible interface.
class SurfaceElement : public QAccessibleInterface {
public:
    SurfaceElement(SurfaceAccessible *parent, ElementKind kind, int position)
        : m_parent(parent)
        , m_kind(kind)
        , m_position(position)
    {
    }

    bool isValid() const override { return m_parent->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        Surface *surface = m_parent->surface();
        switch (m_kind) {
        case ElementKind::Label:
            if (t == QAccessible::Name)
                return labelAccessibleName(m_position);
            if (t == QAccessible::Value)
                return surface->caption(m_position);
            break;
        case ElementKind::Shape:
            if (t == QAccessible::Name)
                return shapeAccessibleName(m_position);
            break;
        case ElementKind::Wire:
            if (t == QAccessible::Name)
                return wireAccessibleName(m_position);
            // The value is taken from the paint: Red on the group's first segment reads as 1, a
            // different colour as 0. One segment can speak for the group while the group is
            // coloured as a whole, as setWireGroupColour does.
            if (t == QAccessible::Value)
                return surface->segmentColour(firstSegment(m_position)) == Red
                           ? QStringLiteral("1 (สีแดง)")
                           : QStringLiteral("0");
            break;
        case ElementKind::Status:
            if (t == QAccessible::Name)
                return surface->statusText().isEmpty() ? QStringLiteral("สถานะ")
                                                       : surface->statusText();
            break;
        }
        return {};
    }

    QRect rect() const override
    {
        QRect area;
        switch (m_kind) {
        case ElementKind::Label:
            area = Surface::labelArea(m_position);
            break;
        case ElementKind::Shape:
            area = Surface::shapeArea(m_position);
            break;
        case ElementKind::Wire:
            // The area of a wire group is the bounding rectangle of its segments. Segments of 10x2
            // at (0,0) and 2x20 at (8,0) give 10x20 at (0,0); the null rectangle at the start adds
            // nothing.
            for (int i = 0; i < segmentCount(m_position); ++i)
                area |= Surface::segmentArea(firstSegment(m_position) + i);
            break;
        case ElementKind::Status:
            return {};
        }
        Surface *surface = m_parent->surface();
        // Accessibility clients expect screen coordinates. Mapping the corner is enough, since the
        // move leaves the size alone.
        return QRect(surface->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case ElementKind::Label:
            return QAccessible::StaticText;
        case ElementKind::Shape:
        case ElementKind::Wire:
            return QAccessible::Graphic;
        case ElementKind::Status:
            return QAccessible::StatusBar;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A hidden shape stays in the child list, so that indexes do not shift, and is flagged
        // instead.
        if (m_kind == ElementKind::Shape && !m_parent->surface()->isShapeVisible(m_position))
            s.invisible = true;
        if (m_kind == ElementKind::Label && Labels[std::size_t(m_position)].name == "Label4")
            s.focusable = false;
        s.readOnly = true;
        return s;
    }

private:
    SurfaceAccessible *m_parent;
    ElementKind m_kind;
    // A table index for labels and shapes, a net number from 1 for wires, and 0 for the status
    // line, where nothing reads it.
    int m_position;
};

} // namespace

SurfaceAccessible::SurfaceAccessible(Surface *surface)
    : QAccessibleWidget(surface, QAccessible::Pane, QStringLiteral("แผนภาพวงจรบวกเลข"))
{
    m_children.reserve(std::size_t(statusChild()) + 1);
    // Elements have no QObject through which Qt could find them, so they are registered by hand
    // and kept by id. The order of labels, shapes, nets and status must match the index functions
    // below.
    for (int i = 0; i < int(Labels.size()); ++i)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Label, i)));
    for (int i = 0; i < int(Shapes.size()); ++i)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Shape, i)));
    for (int net = 1; net <= NetCount; ++net)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Wire, net)));
    m_children.push_back(
        QAccessible::registerAccessibleInterface(new SurfaceElement(this, ElementKind::Status, 0)));
}

SurfaceAccessible::~SurfaceAccessible()
{
    // Deleting by id also takes the element out of Qt's registry; left there, it would point to a
    // destroyed pane.
    for (QAccessible::Id id : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

Surface *SurfaceAccessible::surface() const
{
    return static_cast<Surface *>(widget());
}

int SurfaceAccessible::labelChild(int label)
{
    return label;
}

int SurfaceAccessible::shapeChild(int shape)
{
    return int(Labels.size()) + shape;
}

int SurfaceAccessible::wireChild(int net)
{
    // Nets count from 1, hence the subtraction: with 10 labels and 4 shapes, net 1 would be child
    // 14 and net 3 child 16.
    return int(Labels.size() + Shapes.size()) + net - 1;
}

int SurfaceAccessible::statusChild()
{
    return wireChild(NetCount) + 1;
}

int SurfaceAccessible::childCount() const
{
    return int(m_children.size());
}

QAccessibleInterface *SurfaceAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::accessibleInterface(m_children[std::size_t(index)]);
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Inverts child() by comparing pointers, as an id resolves to the interface registered under
    // it.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessible::accessibleInterface(m_children[std::size_t(i)]) == child)
            return i;
    return -1;
}

QAccessibleInterface *SurfaceAccessible::childAt(int x, int y) const
{
    const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
    // Topmost first: shapes paint over labels.
    for (int i = int(Shapes.size()) - 1; i >= 0; --i)
        if (surface()->isShapeVisible(i) && Surface::shapeArea(i).contains(local))
            return child(shapeChild(i));
    // Labels on other layers are passed over, so a point on their bare area finds no element, nor
    // does one on a bare wire.
    for (int i = int(Labels.size()) - 1; i >= 0; --i)
        if (Labels[std::size_t(i)].layer == Layer::Other && Surface::labelArea(i).contains(local))
            return child(labelChild(i));
    return nullptr;
}

QString SurfaceAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QStringLiteral("แผนภาพวงจรบวกเลข");
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *surfaceAccessibleFactory(const QString &className, QObject *object)
{
    // Qt tries the class names along an object's inheritance chain, so a different name must give
    // null to let the search go on. The meta-object's name includes the namespace.
    if (className == QLatin1String("display::Surface") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface *>(object));
    return nullptr;
}

} // namespace display
