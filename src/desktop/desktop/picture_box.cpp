/*
 * Paints one asset's pixmap at the top left of a widget fixed to the asset's logical size.
 */
#include "desktop/picture_box.h"

#include "desktop/colours.h"
#include "desktop/pictures.h"

#include <QPainter>

namespace desktop {

PictureBox::PictureBox(layout::Asset asset, QWidget *parent)
    : QWidget(parent)
    , m_asset(asset)
{
    setFixedSize(assetSize(asset));
    // Qt then does not clear the widget first, so paintEvent has to fill all of rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureBox::sizeHint() const
{
    return assetSize(m_asset);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), qColor(layout::WindowBackground));
    painter.drawPixmap(0, 0, assetPixmap(m_asset, devicePixelRatioF()));
}

} // namespace desktop
