#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <string_view>

class QPainter;
class QRect;

namespace display {

/// A UTF-8 text of the layout tables as a QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// @p font, condensed horizontally (down to 80 %) when @p text would not
/// fit @p width: Thai families are wider than the design font, and a caption
/// is better a little narrower than wrapped or cut.
QFont condensedToFit(QFont font, const QString &text, int width);

/// One line of text placed once and drawn many times.
struct CaptionLine {
    QFont font;
    QString text;
    QPointF baseline;
};

/// Places @p text as one line in @p area, condensed to its width, centred
/// on its height and aligned left or centred across it, so that a paint
/// need not measure it again. The line is drawn at a baseline point: laying
/// it out in a rectangle (or as a QStaticText) would run line breaking,
/// which for Thai loads a word-break dictionary at start-up.
CaptionLine prepareCaptionLine(const QFont &font, const QString &text, const QRect &area,
                               bool centred);

/// Draws @p line with the painter's pen.
void drawCaptionLine(QPainter &painter, const CaptionLine &line);

} // namespace display
