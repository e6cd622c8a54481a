#pragma once

#include "desktop/text.h"
#include "layout/types.h"
#include "scene/scene.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace desktop {

/// The window's diagram as one painted surface: every windowless label,
/// shape and line segment of the layout tables drawn back to front by layer,
/// and the picture boxes (the gate icons and the zoom panel) above them,
/// from the form's state, as the scene lists them.
///
/// Elements are addressed by their position in Labels, Shapes, Segments and
/// Pictures. apply() repaints only the pixels of what changed.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(const form::MainForm &form, QWidget *parent = nullptr);

    const form::MainForm &form() const { return m_form; }

    /// Repaints what @p changes lists and tells a screen reader of the rings
    /// shown and hidden.
    void apply(const form::Changes &changes);

    /// Tells a screen reader the form's sentence through the status
    /// notification; the keyboard focus does not move.
    void announce();
    /// Whether the status notification is shown: from the first sentence on.
    bool isStatusShowing() const { return m_statusShowing; }

    /// The pixel area that @p label, @p shape, @p segment or @p picture
    /// paints.
    static QRect labelArea(int label);
    static QRect shapeArea(int shape);
    static QRect segmentArea(int segment);
    static QRect pictureArea(int picture);
    /// What a change of @p label, @p shape or @p segment repaints (see
    /// scene::repaintArea).
    static QRect labelRepaintArea(int label);
    static QRect shapeRepaintArea(int shape);
    static QRect segmentRepaintArea(int segment);
    static QRect pictureRepaintArea(int picture);

    /// The topmost clickable label at @p pos, or -1.
    static int clickableLabelAt(QPoint pos);

signals:
    /// A clickable label (the credits link) was clicked: pressed and released
    /// on it.
    void labelClicked(int label);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void paint(QPainter &painter, const scene::Caption &caption);

    const form::MainForm &m_form;
    scene::Scene m_scene;
    QtTextMetrics m_metrics;
    scene::DisplayList m_list;
    // Each caption shaped for painting, made at the first paint after a
    // change of the caption.
    std::vector<std::optional<CaptionLine>> m_lines;
    int m_pressedLabel = -1;
    bool m_statusShowing = false;
};

} // namespace desktop
