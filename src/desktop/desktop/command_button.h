#pragma once

#include "desktop/text.h"

#include <QPushButton>

#include <optional>

class QKeyEvent;

namespace desktop {

/// Whether @p event is a press of Enter or Return, of the main block or the
/// keypad, with no other modifier and not repeated by a held key: it presses
/// a focused button, as Space does.
bool isEnterPress(const QKeyEvent &event);

/// A command button whose one-line caption is drawn at a point, centred.
/// Enter and Return press it, as Space does.
///
/// The style's own label drawing lays text out with line breaking, which
/// for Thai loads a word-break dictionary at start-up; a caption of one
/// line needs none of it.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The caption shaped for the last area it was drawn in.
    std::optional<CaptionLine> m_line;
    QRect m_lineArea;
};

} // namespace desktop
