#include "desktop/command_button.h"

#include "desktop/text.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace desktop {

bool isEnterPress(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && !event.isAutoRepeat() &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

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

// A button that is not a dialog's default takes only Space; on Windows and
// on the web Enter presses a focused button too. A button of a window takes
// no default, so Enter is handled here.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnterPress(*event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace desktop
