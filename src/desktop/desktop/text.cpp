/*
 * Turns a condense factor into a Qt font stretch, and measures, places and draws single lines of
 * text with it. Measuring and drawing both take their font from condensedFont(), so a line is
 * drawn as wide as it was measured.
 */
#include "desktop/text.h"

#include "desktop/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <utility>

namespace desktop {

// For example, 0.578 gives 57. 0.57 times 100 comes out just under 57 in floating point, and
// without the margin would give 56.
int stretchFor(double condense)
{
    // A condense of a width over an advance, both whole pixels, lies on a
    // whole percent or at least a ten-thousandth past it: the small margin
    // keeps one that lies on a percent from falling below it.
    return int(std::floor(100 * condense + 1e-6));
}

QFont condensedFont(QFont font, double condense)
{
    // A factor of 1 or more leaves the font alone, so text is never widened.
    if (condense < 1)
        font.setStretch(stretchFor(condense));
    return font;
}

QFont condensedToFit(QFont font, const QString &text, int width)
{
    const double condense = scene::condenseToFit(QFontMetrics(font).horizontalAdvance(text), width);
    return condensedFont(std::move(font), condense);
}

QtTextMetrics::QtTextMetrics(QFont font)
    : m_font(std::move(font))
{
}

QFont QtTextMetrics::font(layout::FontKind kind, double condense) const
{
    return condensedFont(m_font ? *m_font : fontFor(kind), condense);
}

double QtTextMetrics::advance(std::u16string_view text, layout::FontKind kind, double condense)
{
    // Wraps the characters without copying them, which is enough because the string does not
    // outlive this call.
    const QString shown =
        QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
    return QFontMetrics(font(kind, condense)).horizontalAdvance(shown);
}

double QtTextMetrics::ascent(layout::FontKind kind, double condense)
{
    return QFontMetrics(font(kind, condense)).ascent();
}

double QtTextMetrics::descent(layout::FontKind kind, double condense)
{
    return QFontMetrics(font(kind, condense)).descent();
}

// Reports the factor after rounding to a whole percent: 0.578 becomes 0.57.
double QtTextMetrics::drawnCondense(double condense) const
{
    return stretchFor(condense) / 100.0;
}

CaptionLine prepareCaptionLine(const QFont &font, const QString &text, const QRect &area,
                               bool centred)
{
    // These metrics hold the given font, so they ignore the font kind passed below.
    QtTextMetrics metrics(font);
    const scene::CaptionPlacement placed =
        scene::placeCaption(metrics, u16View(text), layout::FontKind::Default,
                            {area.x(), area.y(), area.width(), area.height()},
                            centred ? layout::Align::Centre : layout::Align::Left);
    return {condensedFont(font, placed.condense), text, QPointF(placed.x, placed.baseline)};
}

void drawCaptionLine(QPainter &painter, const CaptionLine &line)
{
    painter.setFont(line.font);
    painter.drawText(line.baseline, line.text);
}

} // namespace desktop
