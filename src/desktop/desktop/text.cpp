#include "desktop/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

namespace {

/// @p font condensed to fit @p text into @p width, and the advance of the
/// text in the font returned when it is known already: when the font is
/// the one the text was measured in (-1 when it was condensed).
struct FittedFont {
    QFont font;
    int advance = -1;
};

FittedFont fitted(QFont font, const QString &text, int width)
{
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > width && needed > 0) {
        font.setStretch(std::max(80, 100 * width / needed));
        return {font, -1};
    }
    return {font, needed};
}

} // namespace

QFont condensedToFit(QFont font, const QString &text, int width)
{
    return fitted(std::move(font), text, width).font;
}

CaptionLine prepareCaptionLine(const QFont &font, const QString &text, const QRect &area,
                               bool centred)
{
    FittedFont fit = fitted(font, text, area.width());
    CaptionLine line{std::move(fit.font), text, {}};
    // Centred on the box's height: Thai families have tall line boxes for
    // their stacked marks, and this keeps a digit or a "+" inside a box sized
    // for the design font.
    const QFontMetrics metrics(line.font);
    // Measured once more only in a condensed font: shaping the text again in
    // the same font would give the same advance.
    const int advance = !centred           ? 0
                        : fit.advance >= 0 ? fit.advance
                                           : metrics.horizontalAdvance(text);
    const qreal x = centred ? area.x() + (area.width() - advance) / 2.0 : area.x();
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
