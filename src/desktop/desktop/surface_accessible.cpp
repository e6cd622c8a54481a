/*
 * Presents a painted widget to screen readers as a flat tree: a pane whose children stand for
 * things that are only drawn. The constructor registers the elements with QAccessible in a fixed
 * order, and the static index functions compute the same order, so the two must change together.
 * An element keeps just a kind and a position and asks the surface's form for captions, values and
 * visibility at each query, so a change of the form needs no update here. Surface puts the
 * computed indices in its accessibility events, and child() turns such an index back into the
 * registered interface.
 */
#include "desktop/surface_accessible.h"

#include "desktop/surface.h"
#include "desktop/text.h"
#include "form/accessible_names.h"
#include "form/main_form.h"
#include "layout/tables.h"

#include <algorithm>

namespace desktop {

namespace {

// The kind decides how an element's position is read: an index from 0 into Labels, Shapes or
// Pictures, or a net number from 1 for a Wire. Status is a single element, and its position is not
// used.
enum class ElementKind { Label, Shape, Wire, Picture, Status };

// One painted element: it has no QObject of its own and lives inside the
// surface's accessible interface. A label offers its caption as text, which
// a screen reader's review of the screen reads (a name alone it reads as
// the name, without what the label shows); a wire says its value with its
// name.
class SurfaceElement : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    SurfaceElement(SurfaceAccessible *parent, ElementKind kind, int position)
        : m_parent(parent)
        , m_kind(kind)
        , m_position(position)
    {
    }

    // With no QObject of its own, an element has nothing whose deletion could end its validity, so
    // it follows the parent's.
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

    // The text interface is the second base class, so the cast must adjust the pointer before it
    // becomes a void pointer; returning plain this would hand Qt the wrong address. Other kinds
    // get null, because caption() would take their position for a label's.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && m_kind == ElementKind::Label)
            return static_cast<QAccessibleTextInterface *>(this);
        return nullptr;
    }

    // --- the caption as text: read-only, no caret, no selection ---------------

    QString caption() const { return toQString(m_parent->surface()->form().caption(m_position)); }
    // A negative end means the end of the caption. The start is clamped first because it is the
    // lower bound for the end: with 5 characters, (2, -1) gives 2 to 5, and (4, 1) gives 4 to 4,
    // an empty text.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = caption();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset =
            std::clamp(endOffset < 0 ? int(all.size()) : endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    // Counts UTF-16 units, as the offsets in text() do, so a Thai vowel mark above a consonant
    // counts separately.
    int characterCount() const override { return int(caption().size()); }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    // Makes each character a run of its own without attributes.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset + 1;
        return {};
    }
    // The caption's characters share the label's box in equal parts: a
    // reviewer needs where the text is, not each glyph's exact place.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect box = rect();
        // Multiplying before dividing makes neighbours meet and the last one reach the box's edge:
        // 100 pixels for 3 characters split at 33 and 66, giving widths of 33, 33 and 34.
        const int left = box.left() + box.width() * offset / count;
        const int right = box.left() + box.width() * (offset + 1) / count;
        // A caption with more characters than pixels would otherwise give some of them an empty
        // rectangle.
        return {left, box.top(), std::max(1, right - left), box.height()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QRect box = rect();
        const int count = characterCount();
        if (!box.contains(point) || count == 0)
            return -1;
        // The containment test above limits the distance to 0 to width - 1 and keeps an empty box
        // out of the division. In a box of 100 pixels with 3 characters, distance 50 gives 150 /
        // 100, character 1.
        return std::min(count - 1, (point.x() - box.left()) * count / box.width());
    }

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
                return QString::fromStdString(form::wireAccessibleName(m_position)) +
                       QLatin1Char(' ') + wireValue();
            if (t == QAccessible::Value)
                return wireValue();
            break;
        case ElementKind::Picture:
            if (t == QAccessible::Name)
                return QString::fromStdString(form::pictureAccessibleName(m_position));
            break;
        case ElementKind::Status:
            // The sentence is read when a client asks for it, so the form must already hold the
            // new one when Surface::announce shows this child. Before there is a sentence, a fixed
            // name stands in.
            if (t == QAccessible::Name)
                return state.sentence().empty() ? toQString(form::StatusAccessibleName)
                                                : toQString(state.sentence());
            break;
        }
        return {};
    }

    // Answers in screen coordinates, as the accessibility interface expects, while the areas of
    // Surface are relative to the widget. characterRect() and offsetAtPoint() build on this and so
    // work on the screen too.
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
            // Uniting with a null rectangle yields the other one, so the first segment sets the
            // area. The result bounds the whole net and can cover pixels where no segment runs.
            for (int i = group.first; i < group.end(); ++i)
                area |= Surface::segmentArea(i);
            break;
        }
        case ElementKind::Picture:
            area = Surface::pictureArea(m_position);
            break;
        case ElementKind::Status:
            // The status is not painted, so it has no place on the screen.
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
        case ElementKind::Picture:
            return QAccessible::Graphic;
        case ElementKind::Status:
            // A screen reader speaks a notification as it appears; see
            // Surface::announce.
            return QAccessible::Notification;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (m_kind == ElementKind::Shape && !m_parent->surface()->form().isShapeVisible(m_position))
            s.invisible = true;
        if (m_kind == ElementKind::Picture &&
            !m_parent->surface()->form().isPictureVisible(m_position))
            s.invisible = true;
        // Surface::announce sets this flag before it sends each event, so a client that asks in
        // response sees the state the event speaks of.
        if (m_kind == ElementKind::Status && !m_parent->surface()->isStatusShowing())
            s.invisible = true;
        // The credits link's button stands for the label, with the same name.
        if (m_kind == ElementKind::Label && m_position == layout::CreditsLink)
            s.invisible = true;
        s.readOnly = true;
        return s;
    }

private:
    QString wireValue() const
    {
        return QString::fromStdString(m_parent->surface()->form().wireValueText(m_position));
    }

    // Not owned. The parent deletes its elements in its destructor, so this pointer outlives their
    // use of it.
    SurfaceAccessible *m_parent;
    ElementKind m_kind;
    int m_position;
};

} // namespace

// The position of an id in m_children is the child index, so these loops must run in the order
// that labelChild() through statusChild() assume. Registering hands each element to QAccessible,
// and only its id is kept here.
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
    // Nets count from 1, unlike the other positions; wireChild() subtracts the 1 again.
    for (int net = 1; net <= layout::NetCount; ++net)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Wire, net)));
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        m_children.push_back(QAccessible::registerAccessibleInterface(
            new SurfaceElement(this, ElementKind::Picture, i)));
    m_children.push_back(
        QAccessible::registerAccessibleInterface(new SurfaceElement(this, ElementKind::Status, 0)));
}

// Qt drops an interface by itself when its QObject goes, but the elements have none. Left
// registered, they would keep a dangling pointer to this parent.
SurfaceAccessible::~SurfaceAccessible()
{
    for (QAccessible::Id id : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

// The static cast holds because the constructor accepts nothing but a Surface.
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

// Takes a net from 1 to NetCount. With 10 labels and 4 shapes, net 1 is child 14.
int SurfaceAccessible::wireChild(int net)
{
    return int(layout::Labels.size() + layout::Shapes.size()) + net - 1;
}

int SurfaceAccessible::pictureChild(int picture)
{
    return wireChild(layout::NetCount) + 1 + picture;
}

// One past the last picture, and so the last child. With 10 labels, 4 shapes, 3 nets and 2
// pictures, the pictures are children 17 and 18 and the status is 19, which makes 20 in all.
int SurfaceAccessible::statusChild()
{
    return pictureChild(int(layout::Pictures.size()));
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

// Compares the interfaces behind the ids one by one; one that is not a child of this surface gives
// -1.
int SurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (QAccessible::accessibleInterface(m_children[std::size_t(i)]) == child)
            return i;
    return -1;
}

// Takes screen coordinates. Hidden pictures and shapes are passed over so that what lies beneath
// them is found. Wires are not tested, nor are labels outside layer Other; they are reached
// through child() instead.
QAccessibleInterface *SurfaceAccessible::childAt(int x, int y) const
{
    const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
    // Topmost first: pictures paint over shapes, shapes over labels.
    for (int i = int(layout::Pictures.size()) - 1; i >= 0; --i)
        if (surface()->form().isPictureVisible(i) && Surface::pictureArea(i).contains(local))
            return child(pictureChild(i));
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

// Qt passes the class name from the meta-object, which includes the namespace, so renaming either
// must be followed here or the surface loses its children for screen readers. Null leaves other
// objects to other factories.
QAccessibleInterface *surfaceAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("desktop::Surface") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface *>(object));
    return nullptr;
}

} // namespace desktop
