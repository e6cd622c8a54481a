#include "desktop/about_box.h"

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/picture_box.h"
#include "desktop/shared_palette_style.h"
#include "desktop/text.h"
#include "form/credits.h"
#include "layout/credits_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <string_view>

namespace desktop {

namespace {

namespace credits = layout::credits;

QRect pixelRect(const credits::Box &box)
{
    const layout::PixelRect r = box.pixels();
    return {r.x, r.y, r.width, r.height};
}

void condenseToFit(QLabel *label, int width)
{
    label->setFont(condensedToFit(label->font(), label->text(), width));
}

QLabel *makeLabel(QWidget *parent, const char *name, std::string_view text, const QColor &colour)
{
    auto *label = new QLabel(toQString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // No background of its own: the label is transparent.
    label->setAutoFillBackground(false);
    return label;
}

// A label at its design place and width. The design height is that of a
// compact bitmap font; marks above and below Thai letters need the whole
// line of the font, so the label grows downwards to it.
void placeLabel(QLabel *label, QRect rect)
{
    rect.setHeight(std::max(rect.height(), label->fontMetrics().height()));
    condenseToFit(label, rect.width());
    label->setGeometry(rect);
}

// A multi-line text box that takes a paste, a drop or a middle-click
// selection whatever the clipboard holds, as plain text. Qt 6.4's own
// insertion reads the first of the data's formats without looking whether
// there is one, and the data of an X clipboard that nobody owns has none.
class TextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && source->hasText();
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (source && source->hasText())
            insertPlainText(source->text());
    }
};

QPlainTextEdit *makeTextBox(QWidget *parent, const char *name, std::string_view text,
                            const QRect &rect)
{
    auto *edit = new TextBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Thai is broken at word boundaries; a run that has none still wraps.
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as in every text box of the program.
    edit->setTabChangesFocus(true);
    edit->setPlainText(toQString(text));
    edit->setGeometry(rect);
    edit->moveCursor(QTextCursor::Start);
    edit->verticalScrollBar()->setValue(0);
    return edit;
}

} // namespace

AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(toQString(form::CreditsCaption));
    setWindowModality(Qt::ApplicationModal);
    setFont(fontFor(layout::FontKind::Default));
    setFixedSize(layout::toPixels(credits::ClientWidth), layout::toPixels(credits::ClientHeight));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(layout::WindowBackground));
    setPalette(palette);
    setAutoFillBackground(true);

    // Picture1: the photograph at its natural size inside a thin border.
    auto *picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setLineWidth(1);
    picture->setGeometry(pixelRect(credits::Picture1));
    const QRect inside = picture->contentsRect();
    auto *photo = new PictureBox(layout::Asset::CreditsPhoto, picture);
    photo->move(inside.topLeft());
    picture->setAccessibleName(toQString(form::CreditsPictureName));
    photo->setAccessibleName(toQString(form::CreditsPhotoName));

    // Label1 lies over the foot of the photograph and sizes itself to its
    // text. A text wider than its design box is centred on the photograph
    // instead, and a label taller than the room below its design top moves
    // up, so that it stays inside the picture box.
    QLabel *thaiName =
        makeLabel(picture, "Label1", form::TeamNameThai, qColor(credits::Label1.fore));
    const QRect design = pixelRect(credits::Label1).translated(inside.topLeft());
    const QFontMetrics metrics = thaiName->fontMetrics();
    const QSize size = QSize(metrics.horizontalAdvance(thaiName->text()), metrics.height())
                           .boundedTo(inside.size());
    condenseToFit(thaiName, size.width());
    const int left = size.width() <= design.width()
                         ? design.left()
                         : inside.left() + (inside.width() - size.width()) / 2;
    thaiName->setGeometry(left, std::min(design.top(), inside.bottom() + 1 - size.height()),
                          size.width(), size.height());

    QLabel *latinName =
        makeLabel(this, "Label2", form::TeamNameLatin, qColor(credits::Label2.fore));
    placeLabel(latinName, pixelRect(credits::Label2));
    latinName->setAccessibleName(toQString(form::CreditsLatinNamePrefix) + latinName->text());
    placeLabel(makeLabel(this, "Label3", form::ContactHelp, qColor(credits::Label3.fore)),
               pixelRect(credits::Label3));
    placeLabel(makeLabel(this, "Label4", form::ContactManual, qColor(credits::Label4.fore)),
               pixelRect(credits::Label4));

    QPlainTextEdit *text1 = makeTextBox(this, "Text1", form::AboutText1, pixelRect(credits::Text1));
    QPlainTextEdit *text2 = makeTextBox(this, "Text2", form::AboutText2, pixelRect(credits::Text2));
    text1->setAccessibleName(toQString(form::CreditsText1Name));
    text2->setAccessibleName(toQString(form::CreditsText2Name));

    auto *close = new QPushButton(toQString(form::CreditsCloseCaption), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(pixelRect(credits::Command1));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The style draws push buttons and scroll bars from its pixmap cache, by
    // palette; with the palettes of the first opening, it finds them again.
    SharedPaletteStyle *shared = SharedPaletteStyle::instance();
    close->setStyle(shared);
    text1->verticalScrollBar()->setStyle(shared);
    text2->verticalScrollBar()->setStyle(shared);

    setTabOrder(text1, close);
    setTabOrder(close, text2);
    text1->setFocus();
}

void AboutBox::showModal(QWidget *owner)
{
    auto *box = new AboutBox(owner);
    // exec() deletes the box before it returns.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->centreOver(owner);
    box->exec();
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The box takes the keyboard at once, so that typing goes into Text1
    // even where the window system does not activate a new tool window.
    // Queued: the native window becomes visible only after this event.
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
}

void AboutBox::centreOver(const QWidget *owner)
{
    QRect area;
    QSize decorations(0, 0);
    if (owner) {
        const QWidget *window = owner->window();
        area = window->frameGeometry();
        // The box's own frame is not known before it is first shown; the
        // owner's frame is the best guess on the same desktop.
        decorations = area.size() - window->size();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    const QSize outer = size() + decorations;
    // For a window, move() places the top-left corner of its frame.
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 2);
}

} // namespace desktop
