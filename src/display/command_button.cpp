/*
 * Paints a push button in two steps: the style draws the button without its text, then the caption
 * is drawn here, centred and rounded to whole logical pixels.
 */
#include "display/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace display {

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
    // Cleared after the copy is taken, or the style would draw the caption a second time.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    int shiftX = 0, shiftY = 0;
    // While pressed, the caption moves by the style's own shift.
    if (isDown()) {
        shiftX = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        shiftY = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    // Dividing by 2.0 keeps the half pixel for the final rounding: 75 wide with a 40 wide caption
    // gives 17.5, drawn at 18.
    const qreal x =
        contents.x() + (contents.width() - metrics.horizontalAdvance(caption)) / 2.0 + shiftX;
    const qreal baseline = contents.y() +
                           (contents.height() - metrics.ascent() - metrics.descent()) / 2.0 +
                           metrics.ascent() + shiftY;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QPointF(std::round(x), std::round(baseline)), caption);
}

} // namespace display
