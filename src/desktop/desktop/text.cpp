#include "desktop/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace desktop {

QFont condensedToFit(QFont font, const QString &text, int width)
{
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > width && needed > 0)
        font.setStretch(std::max(80, 100 * width / needed));
    return font;
}

CaptionLine prepareCaptionLine(const QFont &font, const QString &text, const QRect &area,
                               bool centred)
{
    CaptionLine line{condensedToFit(font, text, area.width()), text, {}};
    // Centred on the box's height: Thai families have tall line boxes for
    // their stacked marks, and this keeps a digit or a "+" inside a box sized
    // for the design font.
    const QFontMetrics metrics(line.font);
    const qreal x =
        centred ? area.x() + (area.width() - metrics.horizontalAdvance(text)) / 2.0 : area.x();
    const qreal baseline =
        area.y() + (area.height() - metrics.ascent() - metrics.descent()) / 2.0 + metrics.ascent();
    line.baseline = QPointF(std::round(x), std::round(baseline));
    return line;
}

void drawCaptionLine(QPainter &painter, const CaptionLine &line)
{
    painter.setFont(line.font);
    painter.drawText(line.baseline, line.text);
}

} // namespace desktop
