#pragma once

#include "scene/captions.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>
#include <string_view>

class QPainter;
class QRect;

namespace desktop {

/// A UTF-8 text of the tables as a QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// A UTF-16 text of the form as a QString.
inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

/// The UTF-16 text of @p text, for the form.
inline std::u16string toU16(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

/// The UTF-16 text of @p text, as long as @p text lives.
inline std::u16string_view u16View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

/// The stretch of a QFont that draws a text condensed by @p condense: whole
/// percents, the one at or below it, since a QFont stretches in steps of one
/// percent.
int stretchFor(double condense);

/// @p font condensed horizontally by @p condense (1: as it is).
QFont condensedFont(QFont font, double condense);

/// @p font, condensed horizontally (see scene::condenseToFit) when @p text
/// would not fit @p width: Thai families are wider than the design font, and
/// a caption is better a little narrower than wrapped or cut.
QFont condensedToFit(QFont font, const QString &text, int width);

/// What a caption's placement measures, in Qt's fonts: the font of each kind
/// (fontFor), or one font given for every kind. A QFont condenses in whole
/// percents of stretch.
class QtTextMetrics final : public scene::TextMetrics {
public:
    QtTextMetrics() = default;
    explicit QtTextMetrics(QFont font);

    double advance(std::u16string_view text, layout::FontKind kind, double condense) override;
    double ascent(layout::FontKind kind, double condense) override;
    double descent(layout::FontKind kind, double condense) override;
    double drawnCondense(double condense) const override;

private:
    QFont font(layout::FontKind kind, double condense) const;

    std::optional<QFont> m_font;
};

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

} // namespace desktop
