#pragma once

#include "display/layout_types.h"
#include "display/text.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace display {

/// The window's painted surface: every windowless label, shape and line
/// segment of the layout tables, drawn back to front by layer.
///
/// Elements are addressed by their position in Labels, Shapes and Segments.
/// A setter stores the new state and repaints only the element's own area.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent = nullptr);

    QString caption(int label) const { return m_labels.at(std::size_t(label)).caption; }
    /// Sets the caption of @p label, then runs the caption-change handler
    /// with that label before returning.
    void setCaption(int label, const QString &caption);
    Colour backColour(int label) const { return m_labels.at(std::size_t(label)).back; }
    Colour foreColour(int label) const { return m_labels.at(std::size_t(label)).fore; }
    void setBackColour(int label, Colour colour);
    void setForeColour(int label, Colour colour);

    Colour segmentColour(int segment) const { return m_segments.at(std::size_t(segment)); }
    void setSegmentColour(int segment, Colour colour);
    /// Sets every segment of wire group Line@p net to @p colour.
    void setWireGroupColour(int net, Colour colour);

    bool isShapeVisible(int shape) const { return m_shapeVisible.at(std::size_t(shape)); }
    void setShapeVisible(int shape, bool visible);

    /// The last sentence spoken through announce().
    QString statusText() const { return m_status; }
    /// Tells a screen reader, through the surface's status line, what the
    /// last action did.
    void announce(const QString &sentence);

    /// Called synchronously after every caption write, with the label.
    void setCaptionChangedHandler(std::function<void(int label)> handler)
    {
        m_captionChanged = std::move(handler);
    }

    /// The pixel area that @p label, @p shape or @p segment paints.
    static QRect labelArea(int label);
    static QRect shapeArea(int shape);
    static QRect segmentArea(int segment);

    /// The topmost clickable label at @p pos, or -1.
    static int clickableLabelAt(QPoint pos);

signals:
    /// A label that reacts to clicks (Label4) was clicked.
    void labelClicked(int label);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct LabelState {
        QString caption;
        Colour back;
        Colour fore;
        // The caption shaped for painting, made at the first paint after a
        // change of the caption.
        mutable std::optional<CaptionLine> line;
    };

    void paintLabel(QPainter &painter, int label) const;
    void paintShape(QPainter &painter, int shape) const;
    void paintSegment(QPainter &painter, int segment) const;

    std::vector<LabelState> m_labels;
    std::vector<Colour> m_segments;
    std::vector<bool> m_shapeVisible;
    // Repaints are collected while a handler runs and sent once it has
    // returned. Rings keep their visibility as last sent to the screen: a
    // replay hides every ring and shows one at each of its steps, and only
    // the net change is repainted.
    std::vector<bool> m_shownShapeVisible;
    std::vector<QRect> m_dirty;
    bool m_flushQueued = false;
    void markDirty(const QRect &area);
    void scheduleFlush();
    void flush();
    std::function<void(int)> m_captionChanged;
    QString m_status;
    int m_pressedLabel = -1;
};

} // namespace display
