#pragma once

#include <QFont>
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

/// Draws @p text as one line in @p area, centred on its height and aligned
/// left or centred across it, with the painter's font and pen. Drawing at a
/// baseline spares the line breaking that a rectangle would run, which for
/// Thai loads a word-break dictionary.
void drawCaptionLine(QPainter &painter, const QRect &area, const QString &text, bool centred);

} // namespace display
