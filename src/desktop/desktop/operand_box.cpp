#include "desktop/operand_box.h"

#include "desktop/text.h"
#include "form/operand_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace desktop {

namespace {

/// The rows that text in @p font inks, from @p top above the baseline
/// (negative) to @p bottom below it.
struct Ink {
    int top = 0, bottom = 0;
    int height() const { return bottom - top + 1; }
};

// The ink of the syllables that reach highest and lowest in Thai fonts (a
// tone mark over a letter with a tall stem, a lower vowel under a letter with
// a foot) and of Latin letters and digits, found by drawing them once per
// font: a font's ascent and descent leave room beyond its glyphs, and
// neither its metrics nor its glyphs' boxes place the marks exactly.
Ink inkOf(const QFont &font)
{
    static QHash<QString, Ink> measured;
    const QString key = font.key();
    if (const auto it = measured.constFind(key); it != measured.constEnd())
        return *it;
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("ป๊ฟ้ฎุฏูญAgÅ|9");
    const int line = metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * line, 3 * line, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int baseline = line + metrics.ascent();
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // At a point, not in a rectangle: no line breaking for Thai.
        painter.drawText(QPointF(line, baseline), text);
    }
    Ink ink{-metrics.ascent(), metrics.descent() - 1};
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb p) { return qAlpha(p) > 0; })) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    if (first >= 0)
        ink = {first - baseline, last - baseline};
    measured.insert(key, ink);
    return ink;
}

} // namespace

// Every change of a line edit's text passes its validator, which may give
// back another text: the edit cut to whole characters that fit.
class OperandBox::Limit : public QValidator {
public:
    explicit Limit(OperandBox *box)
        : QValidator(box)
        , m_box(box)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const form::BoxText fitted =
            form::fitToLength(toU16(m_box->m_accepted), toU16(input), std::size_t(std::max(pos, 0)),
                              std::size_t(m_box->m_maxCharacters));
        input = QString::fromStdU16String(fitted.text);
        pos = int(fitted.cursor);
        return Acceptable;
    }

private:
    OperandBox *m_box;
};

OperandBox::OperandBox(QWidget *parent)
    : QLineEdit(parent)
{
    // The text's place follows the font and the size the box is given.
    setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    setValidator(new Limit(this));
    // Before any other receiver, so that the limit compares each edit with
    // the text it changes; a new text is placed before it is drawn.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_accepted = text;
        placeTextWhenShown();
    });
}

void OperandBox::setMaxCharacters(int characters)
{
    m_maxCharacters = std::max(characters, 0);
    // Whatever the box holds now is cut as well.
    setText(text());
}

void OperandBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_textPlaced = false;
        placeTextWhenShown();
    }
}

void OperandBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_textPlaced = false;
    placeTextWhenShown();
}

void OperandBox::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag over the box shows where it would drop, focus or not.
    placeText();
    QLineEdit::dragEnterEvent(event);
}

void OperandBox::paintEvent(QPaintEvent *event)
{
    placeTextWhenShown();
    QLineEdit::paintEvent(event);
}

void OperandBox::placeTextWhenShown()
{
    // Inside its frame an empty box without the focus draws nothing, neither
    // text nor cursor: the ink measured for its font, a Thai line shaped and
    // drawn, can wait until the box shows either.
    if (!text().isEmpty() || hasFocus())
        placeText();
}

void OperandBox::placeText()
{
    if (m_textPlaced)
        return;
    // The inside of the frame, where a line edit lays out its line.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    if (inside.isEmpty())
        return;
    m_textPlaced = true;
    const QFontMetrics metrics(font());
    const Ink ink = inkOf(font());
    // The baseline that centres that ink in the inside, kept inside it.
    const int baseline = inside.top() + std::max(0, (inside.height() - ink.height()) / 2) - ink.top;
    // Aligned to the bottom, a line edit puts its line's top the font's
    // height and one pixel above the bottom of the inside less the bottom
    // margin; the top of what it draws, the cursor included, stays at the
    // top of the inside.
    constexpr int VerticalMargin = 1;
    const int lineTop = baseline - metrics.ascent();
    const int bottom = inside.top() + inside.height() - metrics.height() - VerticalMargin - lineTop;
    const QMargins margins(0, 0, 0, bottom);
    if (textMargins() != margins)
        setTextMargins(margins);
}

} // namespace desktop
