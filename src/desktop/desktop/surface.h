#pragma once

#include "desktop/text.h"
#include "layout/types.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace desktop {

/// The window's painted surface: every windowless label, shape and line
/// segment of the layout tables, drawn back to front by layer from the
/// form's state.
///
/// Elements are addressed by their position in Labels, Shapes and Segments.
/// apply() repaints only the pixels of what changed.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(const form::MainForm &form, QWidget *parent = nullptr);

    const form::MainForm &form() const { return m_form; }

    /// Repaints what @p changes lists and tells a screen reader of it.
    void apply(const form::Changes &changes);

    /// The pixel area that @p label, @p shape or @p segment paints.
    static QRect labelArea(int label);
    static QRect shapeArea(int shape);
    static QRect segmentArea(int segment);
    /// What a change of @p label, @p shape or @p segment repaints: its own
    /// pixels and one more around them, since at a fractional device pixel
    /// ratio its edge pixels are shared with its neighbours.
    static QRect labelRepaintArea(int label);
    static QRect shapeRepaintArea(int shape);
    static QRect segmentRepaintArea(int segment);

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
    void paintLabel(QPainter &painter, int label) const;
    void paintShape(QPainter &painter, int shape) const;
    void paintSegment(QPainter &painter, int segment) const;

    const form::MainForm &m_form;
    // Each caption shaped for painting, made at the first paint after a
    // change of the caption.
    mutable std::vector<std::optional<CaptionLine>> m_lines;
    int m_pressedLabel = -1;
};

} // namespace desktop
