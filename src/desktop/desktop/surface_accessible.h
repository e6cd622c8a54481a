#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace desktop {

class Surface;

/// The painted surface as a screen reader sees it: one accessible child for
/// every label, shape and wire group it paints, and a status line that
/// speaks what a step did.
///
/// Children, in order: the labels of Labels, the shapes of Shapes, the 57
/// wire groups, then the status line.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface *surface);
    ~SurfaceAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    static int labelChild(int label);
    static int shapeChild(int shape);
    static int wireChild(int net);
    static int statusChild();

    Surface *surface() const;

private:
    std::vector<QAccessible::Id> m_children;
};

/// Creates SurfaceAccessible for desktop::Surface widgets; install it once
/// with QAccessible::installFactory.
QAccessibleInterface *surfaceAccessibleFactory(const QString &className, QObject *object);

} // namespace desktop
