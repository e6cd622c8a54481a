#include "desktop/credits_link.h"

#include "desktop/command_button.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace desktop {

CreditsLink::CreditsLink(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CreditsLink::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void CreditsLink::keyPressEvent(QKeyEvent *event)
{
    if (isEnterPress(*event)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace desktop
