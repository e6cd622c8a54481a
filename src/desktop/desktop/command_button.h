#pragma once

#include "desktop/text.h"

#include <QPushButton>

#include <optional>

namespace desktop {

/// A command button whose one-line caption is drawn at a point, centred.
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

private:
    // The caption shaped for the last area it was drawn in.
    std::optional<CaptionLine> m_line;
    QRect m_lineArea;
};

} // namespace desktop
