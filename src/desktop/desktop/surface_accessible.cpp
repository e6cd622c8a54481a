#include "desktop/surface_accessible.h"

#include "desktop/surface.h"
#include "desktop/text.h"
#include "form/accessible_names.h"
#include "form/main_form.h"
#include "layout/tables.h"

namespace desktop {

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
        const form::MainForm &state = m_parent->surface()->form();
        switch (m_kind) {
        case ElementKind::Label:
            if (t == QAccessible::Name)
                return QString::fromStdString(form::labelAccessibleName(m_position));
            if (t == QAccessible::Value)
                return toQString(state.caption(m_position));
            break;
        case ElementKind::Shape:
            if (t == QAccessible::Name)
                return QString::fromStdString(form::shapeAccessibleName(m_position));
            break;
        case ElementKind::Wire:
            if (t == QAccessible::Name)
                return QString::fromStdString(form::wireAccessibleName(m_position));
            if (t == QAccessible::Value)
                return QString::fromStdString(form::wireAccessibleValue(
                    state.segmentColour(layout::firstSegment(m_position)) == layout::Red));
            break;
        case ElementKind::Status:
            if (t == QAccessible::Name)
                return state.sentence().empty() ? toQString(form::StatusAccessibleName)
                                                : toQString(state.sentence());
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
        case ElementKind::Wire: {
            const layout::SegmentRange group = layout::wireGroup(m_position);
            for (int i = group.first; i < group.end(); ++i)
                area |= Surface::segmentArea(i);
            break;
        }
        case ElementKind::Status:
            return {};
        }
        Surface *surface = m_parent->surface();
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
        if (m_kind == ElementKind::Shape && !m_parent->surface()->form().isShapeVisible(m_position))
            s.invisible = true;
        s.readOnly = true;
        return s;
    }

private:
    SurfaceAccessible *m_parent;
    ElementKind m_kind;
    int m_position;
};

} // namespace

SurfaceAccessible::SurfaceAccessible(Surface *surface)
    : QAccessibleWidget(surface, QAccessible::Pane, toQString(form::SurfaceAccessibleName))
{
    m_children.reserve(std::size_t(statusChild()) + 1);
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Label, i)));
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Shape, i)));
    for (int net = 1; net <= layout::NetCount; ++net)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Wire, net)));
    m_children.push_back(
        QAccessible::registerAccessibleInterface(new SurfaceElement(this, ElementKind::Status, 0)));
}

SurfaceAccessible::~SurfaceAccessible()
{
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
    return int(layout::Labels.size()) + shape;
}

int SurfaceAccessible::wireChild(int net)
{
    return int(layout::Labels.size() + layout::Shapes.size()) + net - 1;
}

int SurfaceAccessible::statusChild()
{
    return wireChild(layout::NetCount) + 1;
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
    for (int i = 0; i < childCount(); ++i)
        if (QAccessible::accessibleInterface(m_children[std::size_t(i)]) == child)
            return i;
    return -1;
}

QAccessibleInterface *SurfaceAccessible::childAt(int x, int y) const
{
    const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
    // Topmost first: shapes paint over labels.
    for (int i = int(layout::Shapes.size()) - 1; i >= 0; --i)
        if (surface()->form().isShapeVisible(i) && Surface::shapeArea(i).contains(local))
            return child(shapeChild(i));
    for (int i = int(layout::Labels.size()) - 1; i >= 0; --i)
        if (layout::Labels[std::size_t(i)].layer == layout::Layer::Other &&
            Surface::labelArea(i).contains(local))
            return child(labelChild(i));
    return nullptr;
}

QString SurfaceAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return toQString(form::SurfaceAccessibleName);
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *surfaceAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("desktop::Surface") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface *>(object));
    return nullptr;
}

} // namespace desktop
