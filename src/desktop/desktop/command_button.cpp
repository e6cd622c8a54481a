/*
 * Paints a push button in two passes: the style draws the button with its text removed, then the
 * caption goes on top from a cached line. That line is prepared again only when its area or text
 * differs from the last paint.
 */
#include "desktop/command_button.h"

#include "desktop/text.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace desktop {

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QRect area = contents;
    // A pressed button moves its caption by the style's offsets, so a non-zero shift also changes
    // the area compared below.
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    if (!m_line || m_lineArea != area || m_line->text != caption) {
        m_line = prepareCaptionLine(font(), caption, area, true);
        m_lineArea = area;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawCaptionLine(painter, *m_line);
}

} // namespace desktop
