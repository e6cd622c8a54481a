// The credits box "about" as the user meets it: its window, its controls at
// their places, opening over the main window, closing and reopening; and the
// Thai texts that the translator gives Qt's own context menus.

#include "desktop/about_box.h"
#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/picture_box.h"
#include "desktop/shared_palette_style.h"
#include "desktop/text.h"
#include "desktop/thai_translator.h"
#include "form/credits.h"
#include "shown_colours.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string_view>

namespace {

// The size goes along because a string_view need not end in a null character.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Compares with the Unicode block of Thai, U+0E00 to U+0E7F. One such character is enough, so a
// half-translated text passes here and needs containsLatinLetter() as well; an empty text gives
// false.
bool containsThai(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F)
            return true;
    return false;
}

bool containsLatinLetter(const QString &text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

// The words of a menu entry: without the shortcut Qt appends after a tab
// and without a bracketed accelerator "(&U)".
QString menuWords(const QString &text)
{
    // Of "X(&C)", a tab and "Ctrl+C", the section before the tab is "X(&C)", and without the
    // bracket "X" is left. An ampersand outside such brackets stays with its letter, which then
    // counts as a Latin letter left in the text.
    static const QRegularExpression accelerator(QStringLiteral("\\(&[A-Z]\\)"));
    QString words = text.section(QLatin1Char('\t'), 0, 0);
    words.remove(accelerator);
    return words;
}

// The accelerator letter of a menu text, or a null QChar.
QChar acceleratorOf(const QString &text)
{
    // "Cu&t" gives 'T'. Upper case makes the keys of different entries comparable, and the size
    // check covers an ampersand that ends the text.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

// The colour of the logical pixel @p point of a grabbed image, whatever the
// screen's device pixel ratio.
QColor pixelAt(const QImage &image, QPoint point)
{
    // A grabbed image is measured in device pixels: at a ratio of 2 the logical point (5, 300) is
    // read at (10, 600).
    return image.pixelColor(point * image.devicePixelRatio());
}

// Installs a translator for the lifetime of the guard.
class InstalledTranslator {
public:
    InstalledTranslator() { QCoreApplication::installTranslator(&m_translator); }
    // The destructor's body runs before m_translator is destroyed, so the application is not left
    // with a pointer to a dead translator.
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledTranslator(const InstalledTranslator &) = delete;
    InstalledTranslator &operator=(const InstalledTranslator &) = delete;

private:
    desktop::ThaiTranslator m_translator;
};

// What runModal() reports. A callback that never ran leaves its test with initial values, which
// inspected gives away, and closedByWatchdog tells a box that hung from one that closed as asked.
struct ModalRun {
    bool inspected = false;
    bool activated = false; // the box became the active window
    bool closedByWatchdog = false;
};

// Opens the box as the main window does and, once the box is the active
// window, calls inspect with it from inside its modal loop. A box still
// open after five seconds is closed by a watchdog, so that a box that does
// not close fails the test instead of hanging it.
ModalRun runModal(QWidget *owner, const std::function<void(desktop::AboutBox *)> &inspect)
{
    ModalRun run;
    // Queued before showModal() blocks: the timer fires from the box's own event loop, when the
    // box is already the active modal widget. The captures by reference rely on showModal() not
    // returning before that.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<desktop::AboutBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Focus queries and key presses need the active window. If it does not become active
        // within two seconds this is only recorded; inspect still runs, because it is the callback
        // that has to close the box.
        run.activated =
            QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000);
        run.inspected = true;
        inspect(box);
    });
    // A timer object rather than a second singleShot(): it stops when this function returns, so
    // the watchdog of one run cannot close the box of the next.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        // The modal widget is asked for again, since the first box may be gone by now. The flag is
        // set only when there is something left to close.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            run.closedByWatchdog = true;
            modal->close();
        }
    });
    watchdog.start(5000);
    desktop::AboutBox::showModal(owner);
    return run;
}

// What a user sees of the two text boxes and the focus.
struct Snapshot {
    QString text1, text2;
    // -1 marks a value that was never read, because no real scroll position or cursor position is
    // negative here.
    int scroll1 = -1, scroll2 = -1;
    int cursor1 = -1, cursor2 = -1;
    QString focus;
};

// Copies plain values out of the box, because the tests compare them after runModal() has
// returned, when the box no longer exists.
Snapshot snapshot(desktop::AboutBox *box)
{
    auto *text1 = box->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *text2 = box->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    Snapshot shot;
    // With a text box missing the initial values go back, so the comparisons of the test fail
    // instead of a null pointer being used.
    if (!text1 || !text2)
        return shot;
    shot.text1 = text1->toPlainText();
    shot.text2 = text2->toPlainText();
    shot.scroll1 = text1->verticalScrollBar()->value();
    shot.scroll2 = text2->verticalScrollBar()->value();
    shot.cursor1 = text1->textCursor().position();
    shot.cursor2 = text2->textCursor().position();
    if (QWidget *focus = QApplication::focusWidget())
        shot.focus = focus->objectName();
    return shot;
}

// A stand-in for the main window: a top-level window with one button.
class Owner : public QWidget {
public:
    Owner()
    {
        // Larger than the box of 540 x 341. Centred, the box starts about 82 pixels in and 90
        // down, below the button, which ends at 40; the button is thus not covered while the box
        // is open.
        setGeometry(120, 90, 705, 522);
        m_button = new QPushButton(QStringLiteral("x"), this);
        m_button->setGeometry(10, 10, 100, 30);
        QObject::connect(m_button, &QPushButton::clicked, [this] { ++m_clicks; });
    }
    QPushButton *button() const { return m_button; }
    int clicks() const { return m_clicks; }

private:
    QPushButton *m_button = nullptr;
    int m_clicks = 0;
};

// The controls the style draws from its pixmap cache: the button and the
// scroll bars of the two text boxes.
QList<QWidget *> cachedControls(const desktop::AboutBox *box)
{
    // The order is fixed, so lists taken from different boxes can be compared entry by entry. A
    // missing text box shortens the list, which the callers notice by expecting 3 entries.
    QList<QWidget *> controls{box->findChild<QPushButton *>(QStringLiteral("Command1"))};
    for (const char *name : {"Text1", "Text2"})
        if (auto *edit = box->findChild<QPlainTextEdit *>(QString::fromLatin1(name)))
            controls << edit->verticalScrollBar();
    return controls;
}

enum class EditKind { LineEdit, PlainTextEdit, ReadOnlyPlainTextEdit, TextEdit };
enum class Closer { Button, Escape, CloseBox };

} // namespace

// The declarations let the two enums travel through addColumn() and QFETCH. They stand outside the
// unnamed namespace because the macro specialises a template of Qt, which must be done at global
// scope.
Q_DECLARE_METATYPE(EditKind)
Q_DECLARE_METATYPE(Closer)

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot first and then the tests in the order of their declaration. A slot
    // whose name ends in _data fills the table for the test of the same name without that ending.
    void initTestCase();

    void window();
    void controlPlaces_data();
    void controlPlaces();
    void pictureShowsThePhotoInAThinBorder();
    void labels_data();
    void labels();
    void pageContactLinesFit_data();
    void pageContactLinesFit();
    void thaiNameLiesOverThePhoto();
    void textBoxes_data();
    void textBoxes();

    void opensCentredOverItsOwnerWithFocusInText1();
    void centresOnTheScreenWithoutOwner();
    void tabGoesFromText1ToCommand1();
    void closing_data();
    void closing();
    void editsAreGoneAfterReopening();
    void ownerTakesNoInputWhileOpen();
    void reopeningDrawsWithTheFirstPalettes();
    void cachedControlsLookAsWithTheApplicationStyle_data();
    void cachedControlsLookAsWithTheApplicationStyle();

    void translations_data();
    void translations();
    void editContextMenus_data();
    void editContextMenus();
    void scrollBarMenus_data();
    void scrollBarMenus();
};

void TestAboutBox::initTestCase()
{
    // Has to come before the first box is built, since the tests measure text widths and line
    // heights, which depend on the font in use.
    desktop::installFontSubstitutions();
}

void TestAboutBox::window()
{
    desktop::AboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("about"));
    QCOMPARE(box.windowTitle(), QString::fromUtf8("เกี่ยวกับผู้สร้าง !!"));

    // 8100 x 5115 twips, fixed.
    QCOMPARE(box.size(), QSize(540, 341));
    // Equal minimum and maximum pin the size. At 15 twips to a pixel, 8100 gives 540 and 5115
    // gives 341.
    QCOMPARE(box.minimumSize(), QSize(540, 341));
    QCOMPARE(box.maximumSize(), QSize(540, 341));

    const Qt::WindowFlags flags = box.windowFlags();
    // The window type is a value within a mask, not a single flag: Qt::Tool contains the bits of
    // Qt::Dialog, so testFlag() could not tell the two apart.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // This hint switches off the default decorations, so the title and the close button must be
    // asked for by their own flags.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);

    // The client area is painted in the system window colour, which is not
    // the dialog colour Qt would use by itself.
    const QColor background = shown::Background;
    // Guards the test itself: were the two colours equal, the pixels below could not tell which of
    // them was painted.
    QVERIFY(background != QApplication::palette().color(QPalette::Window));
    const QImage image = box.grab().toImage();
    // Points of bare background: left of Text2 and below the labels, right of and below Command1,
    // which ends at (419, 335), and in the gap between Picture1 and Text1.
    for (const QPoint point : {QPoint(5, 300), QPoint(530, 338), QPoint(145, 3)})
        QCOMPARE(pixelAt(image, point), background);
}

void TestAboutBox::controlPlaces_data()
{
    QTest::addColumn<QRect>("rect");
    // Labels may grow downwards to hold the font's whole line.
    QTest::addColumn<bool>("growsToLine");

    // The row's tag is also the object name by which controlPlaces() finds the control. Label1 has
    // no row because its parent is Picture1 and not the box.
    QTest::newRow("Picture1") << QRect(14, 6, 108, 123) << false;
    QTest::newRow("Label2") << QRect(4, 138, 129, 13) << true;
    QTest::newRow("Label3") << QRect(22, 150, 107, 13) << true;
    QTest::newRow("Label4") << QRect(22, 164, 129, 13) << true;
    QTest::newRow("Text1") << QRect(150, 6, 369, 145) << false;
    QTest::newRow("Text2") << QRect(150, 156, 369, 149) << false;
    QTest::newRow("Command1") << QRect(218, 310, 201, 25) << false;
}

void TestAboutBox::controlPlaces()
{
    QFETCH(QRect, rect);
    QFETCH(bool, growsToLine);

    desktop::AboutBox box;
    auto *control = box.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // A geometry is relative to the parent, so the rectangles of the table hold only for direct
    // children of the box.
    QCOMPARE(control->parentWidget(), &box);
    if (!growsToLine) {
        QCOMPARE(control->geometry(), rect);
        return;
    }
    // Corner and width must still match exactly. Only the height may exceed the designed 13
    // pixels, and it must do so when the font's line is taller.
    QCOMPARE(control->geometry().topLeft(), rect.topLeft());
    QCOMPARE(control->width(), rect.width());
    QVERIFY(control->height() >= rect.height());
    QVERIFY(control->height() >= control->fontMetrics().height());
}

void TestAboutBox::pictureShowsThePhotoInAThinBorder()
{
    desktop::AboutBox box;
    auto *picture = box.findChild<QFrame *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->frameWidth(), 1);
    // The frame of 108 x 123 loses one pixel on each side, which leaves 106 x 121 starting at (1,
    // 1).
    QCOMPARE(picture->contentsRect(), QRect(1, 1, 106, 121));

    const auto photos = picture->findChildren<desktop::PictureBox *>();
    // A failed comparison returns from the test, so front() below is not reached with an empty
    // list.
    QCOMPARE(photos.size(), 1);
    QCOMPARE(photos.front()->asset(), layout::Asset::CreditsPhoto);
    QCOMPARE(photos.front()->geometry(), QRect(1, 1, 106, 121));

    // The border is drawn in the window-text colour on all four sides.
    const QImage image = picture->grab().toImage();
    const QColor border = picture->palette().color(QPalette::WindowText);
    // One point on each side: left, right, top, bottom. 107 and 122 are the last column and row of
    // 108 x 123.
    for (const QPoint point : {QPoint(0, 60), QPoint(107, 60), QPoint(50, 0), QPoint(50, 122)})
        QCOMPARE(pixelAt(image, point), border);
}

void TestAboutBox::labels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");

    QTest::newRow("Label1") << fromUtf8(form::TeamNameThai) << true;
    QTest::newRow("Label2") << fromUtf8(form::TeamNameLatin) << false;
    QTest::newRow("Label3") << fromUtf8(form::ContactHelp) << false;
    QTest::newRow("Label4") << fromUtf8(form::ContactManual) << false;
}

void TestAboutBox::labels()
{
    QFETCH(QString, text);
    QFETCH(bool, red);

    desktop::AboutBox box;
    auto *label = box.findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Whatever lies beneath a label has to show through, which for Label1 is the photograph.
    QVERIFY(!label->autoFillBackground());
    const QColor expected = red ? shown::Red : shown::Text;
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);

    // The default dialog font, and the whole text shown: not cut on the
    // right, and a full line tall so that no mark above or below is cut.
    QCOMPARE(label->font().pixelSize(), desktop::fontFor(layout::FontKind::Default).pixelSize());
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= label->width(),
             qPrintable(QStringLiteral("%1 px in %2 px")
                            .arg(metrics.horizontalAdvance(text))
                            .arg(label->width())));
    QVERIFY(label->height() >= metrics.height());
}

void TestAboutBox::pageContactLinesFit_data()
{
    QTest::addColumn<QString>("text");

    // The tag names the label whose width is borrowed, 107 pixels for Label3 and 129 for Label4;
    // the text itself is not the one this box shows there.
    QTest::newRow("Label3") << fromUtf8(form::PageContactHelp);
    QTest::newRow("Label4") << fromUtf8(form::PageContactManual);
}

// The browser page shows its own contact lines in labels of the same width
// and font, condensed the same way; they must fit there too.
void TestAboutBox::pageContactLinesFit()
{
    QFETCH(QString, text);

    desktop::AboutBox box;
    auto *label = box.findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    // The box's font, before the desktop line condensed the label's own.
    const QFont font = desktop::condensedToFit(box.font(), text, label->width());
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    QVERIFY2(advance <= label->width(),
             qPrintable(QStringLiteral("%1 px in %2 px").arg(advance).arg(label->width())));
}

void TestAboutBox::thaiNameLiesOverThePhoto()
{
    desktop::AboutBox box;
    auto *picture = box.findChild<QFrame *>(QStringLiteral("Picture1"));
    auto *name = box.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(picture);
    QVERIFY(name);
    QCOMPARE(name->parentWidget(), picture);
    // The label must neither cover the border nor be cut by it. In the check that follows, 60 / 15
    // + 1 = 5 and 1590 / 15 + 1 = 107 give the corner, the 1 being the border, and 1440 and 195
    // twips give 96 x 13.
    QVERIFY(picture->contentsRect().contains(name->geometry()));
    // 60, 1590, 1440 x 195 twips within the border: the label may move to
    // hold its text but still covers the middle of that box.
    QVERIFY(name->geometry().contains(QRect(5, 107, 96, 13).center()));

    // Drawn over the photograph: hiding the label changes only pixels
    // inside it, and the pixels it draws are red.
    const QImage withName = picture->grab().toImage();
    name->hide();
    const QImage without = picture->grab().toImage();
    const qreal ratio = withName.devicePixelRatio();
    int changed = 0;
    for (int y = 0; y < withName.height(); ++y) {
        for (int x = 0; x < withName.width(); ++x) {
            const QColor shown = withName.pixelColor(x, y);
            if (shown == without.pixelColor(x, y))
                continue;
            ++changed;
            // The loops run over device pixels while the label's geometry is logical: at a ratio
            // of 2 the device pixel (11, 215) belongs to the logical pixel (5, 107).
            const QPoint logical(int(x / ratio), int(y / ratio));
            QVERIFY2(name->geometry().contains(logical),
                     qPrintable(QStringLiteral("%1,%2").arg(logical.x()).arg(logical.y())));
            // The edges of a letter may blend with the photograph, so red need only outweigh green
            // and blue and not equal the pure colour.
            QVERIFY(shown.red() > shown.green() && shown.red() > shown.blue());
        }
    }
    // Without a minimum, a label that draws nothing at all would pass the loop above.
    QVERIFY(changed > 20);
}

void TestAboutBox::textBoxes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Text1") << fromUtf8(form::AboutText1);
    QTest::newRow("Text2") << fromUtf8(form::AboutText2);
}

void TestAboutBox::textBoxes()
{
    QFETCH(QString, text);

    desktop::AboutBox box;
    // isVisible() is false until the box is shown, and the scroll ranges depend on the final
    // layout, so this test needs a real window and not just a grab.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *edit = box.findChild<QPlainTextEdit *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(edit);
    QCOMPARE(edit->toPlainText(), text);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(edit->verticalScrollBar()->isVisible());
    // Long enough to scroll, shown from the top, every line wrapped.
    QVERIFY(edit->verticalScrollBar()->maximum() > 0);
    QCOMPARE(edit->verticalScrollBar()->value(), 0);
    // A horizontal range of 0 means that no line is wider than the view.
    QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(edit->textCursor().position(), 0);
    QCOMPARE(edit->font().pixelSize(), desktop::fontFor(layout::FontKind::Default).pixelSize());
}

void TestAboutBox::opensCentredOverItsOwnerWithFocusInText1()
{
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // A QPointer turns null when its object is deleted. This lets the test tell a destroyed box
    // from one that is merely hidden.
    QPointer<desktop::AboutBox> opened;
    QRect frame;
    Snapshot shot;
    const ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
        opened = box;
        // Read while the box is open, because there is no box to ask after runModal() returns. The
        // frame geometry includes the title bar, as does the owner's below.
        frame = box->frameGeometry();
        shot = snapshot(box);
        box->close();
    });
    QVERIFY(run.inspected);
    QVERIFY(!run.closedByWatchdog);
    QVERIFY(run.activated);

    // center() rounds to whole pixels for both windows, so a total of up to 2 pixels across and
    // down is accepted.
    const QPoint offset = frame.center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(shot.focus, QStringLiteral("Text1"));
    QCOMPARE(shot.cursor1, 0);
    QCOMPARE(shot.scroll1, 0);
    QCOMPARE(shot.scroll2, 0);

    // Closed means gone.
    QVERIFY(opened.isNull());
    QVERIFY(owner.findChildren<desktop::AboutBox *>().isEmpty());
}

void TestAboutBox::centresOnTheScreenWithoutOwner()
{
    desktop::AboutBox box;
    box.centreOver(nullptr);
    // The whole screen counts, not the area left free by task bars. The box was never shown and
    // has no window frame yet, so its frame geometry is that of the client area.
    const QPoint offset =
        box.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

void TestAboutBox::tabGoesFromText1ToCommand1()
{
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QStringList focusOrder;
    const ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
        // Each round notes the focus and then presses Tab, so three rounds record the start and
        // two moves. A text box that took the Tab as a character would appear twice in a row.
        for (int i = 0; i < 3; ++i) {
            QWidget *focus = QApplication::focusWidget();
            focusOrder << (focus ? focus->objectName() : QString());
            if (focus)
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        box->close();
    });
    QVERIFY(!run.closedByWatchdog);
    QCOMPARE(focusOrder, (QStringList{"Text1", "Command1", "Text2"}));
}

void TestAboutBox::closing_data()
{
    QTest::addColumn<Closer>("closer");

    QTest::newRow("Command1") << Closer::Button;
    QTest::newRow("Esc") << Closer::Escape;
    QTest::newRow("close box") << Closer::CloseBox;
}

void TestAboutBox::closing()
{
    QFETCH(Closer, closer);

    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QPointer<desktop::AboutBox> opened;
    const ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
        opened = box;
        // Nothing else in this callback closes the box. If the chosen way fails, the box stays
        // open until the watchdog closes it, and the test fails by that flag.
        switch (closer) {
        case Closer::Button:
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
            break;
        case Closer::Escape:
            // The key goes to the control that has the focus, as from a real keyboard, and not to
            // the box directly. Closing thus has to work from within a text box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Closer::CloseBox:
            // Closes the native window's QWindow, the way a request from the title bar arrives,
            // instead of calling close() on the widget.
            box->windowHandle()->close();
            break;
        }
    });
    QVERIFY(run.inspected);
    QVERIFY(!run.closedByWatchdog);
    QVERIFY(opened.isNull());
    QVERIFY(owner.findChildren<desktop::AboutBox *>().isEmpty());
}

void TestAboutBox::editsAreGoneAfterReopening()
{
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // First opening: type into Text1, scroll Text2 to its end, close.
    Snapshot edited;
    ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
        auto *text1 = box->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        auto *text2 = box->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        QTest::keyClicks(text1, QStringLiteral("abc"));
        // Moving the focus as well makes this box differ from a fresh one in text, scroll
        // position, cursor and focus, so the later openings are tested on all of them.
        text2->setFocus();
        QTest::keyClick(text2, Qt::Key_End, Qt::ControlModifier);
        // Taken before the click, which may move the focus to Command1 and then ends the box.
        edited = snapshot(box);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    QVERIFY(!run.closedByWatchdog);
    // The cursor starts at 0, so the typed letters stand in front of the text.
    QCOMPARE(edited.text1, QStringLiteral("abc") + fromUtf8(form::AboutText1));
    QVERIFY(edited.scroll2 > 0);
    QCOMPARE(edited.focus, QStringLiteral("Text2"));

    // Every later opening starts again from the design.
    for (int opening = 2; opening <= 3; ++opening) {
        // Opening 2 follows a box that was edited, opening 3 one that was left untouched; both
        // must look the same.
        Snapshot fresh;
        run = runModal(&owner, [&](desktop::AboutBox *box) {
            fresh = snapshot(box);
            box->close();
        });
        QVERIFY(!run.closedByWatchdog);
        QCOMPARE(fresh.text1, fromUtf8(form::AboutText1));
        QCOMPARE(fresh.text2, fromUtf8(form::AboutText2));
        QCOMPARE(fresh.scroll1, 0);
        QCOMPARE(fresh.scroll2, 0);
        QCOMPARE(fresh.cursor1, 0);
        QCOMPARE(fresh.cursor2, 0);
        QCOMPARE(fresh.focus, QStringLiteral("Text1"));
    }
}

void TestAboutBox::ownerTakesNoInputWhileOpen()
{
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    // The button's geometry is relative to the owner. As the owner is a top-level window, this is
    // also the position within its window handle.
    const QPoint button = owner.button()->geometry().center();

    // Clicks reach the owner through the window system when nothing blocks it.
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, button);
    // Proves that the position hits the button. A count that stays at 1 below is then due to the
    // open box and not to a missed click.
    QCOMPARE(owner.clicks(), 1);

    int clicksWhileOpen = -1;
    const ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
        // Sent to the window handle, where the modal box blocks input. An event delivered straight
        // to the button would not be held back in this way.
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, button);
        clicksWhileOpen = owner.clicks();
        box->close();
    });
    QVERIFY(!run.closedByWatchdog);
    QCOMPARE(clicksWhileOpen, 1);

    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, button);
    // 2 shows both that the owner takes input again and that the blocked click was dropped:
    // delivered late, it would have made the count 3.
    QCOMPARE(owner.clicks(), 2);
}

// Every box is built anew, and so are the palettes of its controls; the
// style must still be handed the palettes of the first opening, or it caches
// the controls' pixmaps again at every opening.
void TestAboutBox::reopeningDrawsWithTheFirstPalettes()
{
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QList<QList<qint64>> openings;
    for (int opening = 1; opening <= 3; ++opening) {
        QList<qint64> keys;
        const ModalRun run = runModal(&owner, [&](desktop::AboutBox *box) {
            for (const QWidget *control : cachedControls(box)) {
                const auto *style = qobject_cast<desktop::SharedPaletteStyle *>(control->style());
                // Equal cache keys mean the same palette data, whereas palettes built separately
                // with the same colours have different keys. 0 stands for a control that is drawn
                // with some other style.
                keys << (style ? style->sharedPalette(control->palette()).cacheKey() : 0);
            }
            box->close();
        });
        QVERIFY(!run.closedByWatchdog);
        QCOMPARE(keys.size(), 3);
        // Without this check three lists of zeros would compare equal, and the test would pass
        // with the shared style not in use at all.
        QVERIFY2(!keys.contains(0), "a control is drawn with another style");
        openings << keys;
    }
    QCOMPARE(openings.at(1), openings.at(0));
    QCOMPARE(openings.at(2), openings.at(0));
}

void TestAboutBox::cachedControlsLookAsWithTheApplicationStyle_data()
{
    QTest::addColumn<bool>("enabled");

    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestAboutBox::cachedControlsLookAsWithTheApplicationStyle()
{
    QFETCH(bool, enabled);

    desktop::AboutBox box;
    // Disabling the box disables its children too, so the controls are drawn from the disabled
    // colours of their palettes.
    box.setEnabled(enabled);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QList<QWidget *> controls = cachedControls(&box);
    QCOMPARE(controls.size(), 3);
    QList<QImage> shared;
    // All three are grabbed before any style is changed, so the reference images show the box just
    // as it was opened.
    for (QWidget *control : controls)
        shared << control->grab().toImage();
    for (QWidget *control : controls) {
        // A null style hands the control back to the application's style. The comparison after it
        // makes sure of this, as otherwise the same drawing would be compared with itself.
        control->setStyle(nullptr);
        QCOMPARE(control->style(), QApplication::style());
    }
    // The images must match exactly, pixel for pixel; sharing a palette may not change even one
    // shade.
    for (qsizetype i = 0; i < controls.size(); ++i)
        QVERIFY2(controls.at(i)->grab().toImage() == shared.at(i),
                 qPrintable(controls.at(i)->objectName()));
}

void TestAboutBox::translations_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("disambiguation");
    QTest::addColumn<bool>("translated");

    // Texts that the menus below do not show on every desktop.
    QTest::newRow("link location") << QByteArray("QWidgetTextControl")
                                   << QByteArray("Copy &Link Location") << QByteArray() << true;
    QTest::newRow("line edit undo")
        << QByteArray("QLineEdit") << QByteArray("&Undo") << QByteArray() << true;
    QTest::newRow("text control cut")
        << QByteArray("QWidgetTextControl") << QByteArray("Cu&t") << QByteArray() << true;
    QTest::newRow("scroll bar top")
        << QByteArray("QScrollBar") << QByteArray("Top") << QByteArray() << true;
    // Anything else is left alone.
    QTest::newRow("other context")
        << QByteArray("QPushButton") << QByteArray("&Copy") << QByteArray() << false;
    // This row and the next swap the contexts: a text that belongs to the scroll bar is not
    // translated for an edit, nor the reverse.
    QTest::newRow("scroll text in edit")
        << QByteArray("QLineEdit") << QByteArray("Scroll here") << QByteArray() << false;
    QTest::newRow("edit text in scroll bar")
        << QByteArray("QScrollBar") << QByteArray("&Paste") << QByteArray() << false;
    // The source has to match character by character: "&Undo" is translated in this context, the
    // same word without its ampersand is not.
    QTest::newRow("without accelerator")
        << QByteArray("QLineEdit") << QByteArray("Undo") << QByteArray() << false;
    // Context and source are those of the row "scroll bar top", so the disambiguation alone makes
    // the difference.
    QTest::newRow("disambiguated")
        << QByteArray("QScrollBar") << QByteArray("Top") << QByteArray("edge of a ruler") << false;
    QTest::newRow("shortcut names")
        << QByteArray("QShortcut") << QByteArray("Ctrl") << QByteArray() << false;
}

void TestAboutBox::translations()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, disambiguation);
    QFETCH(bool, translated);

    const desktop::ThaiTranslator translator;
    QVERIFY(!translator.isEmpty());
    // QByteArray() in the table stands for no disambiguation and is passed on as null, which is
    // also the default of translate().
    const QString thai =
        translator.translate(context.constData(), source.constData(),
                             disambiguation.isEmpty() ? nullptr : disambiguation.constData());
    // A null string is how a translator says that it has no text; Qt then asks the next translator
    // and in the end keeps the source.
    if (!translated) {
        QVERIFY2(thai.isNull(), qPrintable(thai));
        return;
    }
    QVERIFY(containsThai(thai));
    QVERIFY2(!containsLatinLetter(menuWords(thai)), qPrintable(thai));
    // The source's accelerator key stays, once, as "(&X)".
    const QChar key = acceleratorOf(QString::fromLatin1(source));
    // "Cu&t" has the key T, so one ampersand is expected and the ending "(&T)". "Top" has no key,
    // so there must be no ampersand at all.
    QCOMPARE(thai.count(QLatin1Char('&')), key.isNull() ? 0 : 1);
    if (!key.isNull())
        QVERIFY(thai.endsWith(QStringLiteral("(&") + key + QLatin1Char(')')));
}

void TestAboutBox::editContextMenus_data()
{
    QTest::addColumn<EditKind>("kind");

    QTest::newRow("QLineEdit") << EditKind::LineEdit;
    QTest::newRow("QPlainTextEdit") << EditKind::PlainTextEdit;
    QTest::newRow("read-only QPlainTextEdit") << EditKind::ReadOnlyPlainTextEdit;
    QTest::newRow("QTextEdit") << EditKind::TextEdit;
}

void TestAboutBox::editContextMenus()
{
    QFETCH(EditKind, kind);

    // Has to be installed before a menu is created, because the entries get their texts at that
    // moment.
    const InstalledTranslator thai;
    QLineEdit line(QStringLiteral("12"));
    QPlainTextEdit plain(QStringLiteral("text"));
    QTextEdit rich(QStringLiteral("text"));
    plain.setReadOnly(kind == EditKind::ReadOnlyPlainTextEdit);
    QMenu *menu = nullptr;
    switch (kind) {
    case EditKind::LineEdit:
        menu = line.createStandardContextMenu();
        break;
    case EditKind::PlainTextEdit:
    case EditKind::ReadOnlyPlainTextEdit:
        menu = plain.createStandardContextMenu();
        break;
    case EditKind::TextEdit:
        menu = rich.createStandardContextMenu();
        break;
    }
    QVERIFY(menu);
    // createStandardContextMenu() leaves the menu to its caller. Declared after the edits, this
    // owner is destroyed before them, so the menu is deleted while its edit still exists.
    const std::unique_ptr<QMenu> owned(menu);

    QStringList texts;
    QList<QChar> accelerators;
    for (const QAction *action : menu->actions()) {
        // Separators carry no text and would fail the check for Thai.
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        texts << text;
        QVERIFY2(containsThai(text), qPrintable(text));
        QVERIFY2(!containsLatinLetter(menuWords(text)), qPrintable(text));
        const QChar key = acceleratorOf(text);
        if (!key.isNull()) {
            // A key shared by two entries could no longer pick one of them directly. Entries
            // without a key are allowed.
            QVERIFY2(!accelerators.contains(key), qPrintable(text));
            accelerators << key;
        }
    }
    // A read-only edit offers at least copy and select all; the others add undo, redo, cut, paste
    // and delete, which makes 7. More are accepted, since the menu can differ between desktops.
    QVERIFY2(texts.size() >= (kind == EditKind::ReadOnlyPlainTextEdit ? 2 : 7),
             qPrintable(texts.join(QLatin1Char('|'))));
}

void TestAboutBox::scrollBarMenus_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");

    QTest::newRow("vertical") << Qt::Vertical;
    QTest::newRow("horizontal") << Qt::Horizontal;
}

void TestAboutBox::scrollBarMenus()
{
    QFETCH(Qt::Orientation, orientation);

    const InstalledTranslator thai;
    QScrollBar bar(orientation);
    bar.resize(orientation == Qt::Vertical ? QSize(16, 200) : QSize(200, 16));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // The scroll bar runs its menu itself; read it while it is open.
    QStringList texts;
    auto readAndClose = [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
    };
    // Queued before the event is sent, because the menu blocks in its own event loop and this
    // timer is what reads and closes it from inside.
    QTimer::singleShot(0, readAndClose);
    // Closes a popup that is still open after five seconds, so that the test cannot hang. It
    // captures nothing, because it may fire long after this function has returned.
    QTimer::singleShot(5000, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    // Returns only when the menu has closed, so the texts are complete from here on.
    QApplication::sendEvent(&bar, &event);

    // Scroll here, the two ends, a page each way and a step each way make 7. The count also
    // catches a menu that never opened, for which the loop would have nothing to check.
    QCOMPARE(texts.size(), 7);
    for (const QString &text : std::as_const(texts)) {
        QVERIFY2(containsThai(text), qPrintable(text));
        // The whole text is checked, without menuWords(): these entries have neither shortcuts nor
        // accelerators that could leave a Latin letter.
        QVERIFY2(!containsLatinLetter(text), qPrintable(text));
    }
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
