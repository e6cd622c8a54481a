/*
 * Shows one asset at a fixed size, painted over the window background at the screen's pixel ratio.
 */
#include "display/picture_box.h"

#include "display/colours.h"
#include "display/pictures.h"

#include <QPainter>

namespace display {

PictureBox::PictureBox(Asset asset, QWidget *parent)
    : QWidget(parent)
    , m_asset(asset)
{
    setFixedSize(assetSize(asset));
    // Tells Qt that paintEvent covers every pixel, so the fill there must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureBox::sizeHint() const
{
    return assetSize(m_asset);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolve(WindowBackground, palette()));
    painter.drawPixmap(0, 0, assetPixmap(m_asset, devicePixelRatioF()));
}

} // namespace display
