// Pastes, drops and middle-clicks into every text box of both windows,
// whatever the clipboard holds: nothing, a picture only, a huge text, bytes
// that are not UTF-8. Each box takes the text there is and nothing else, and
// the program goes on.

#include "desktop/about_box.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/text.h"
#include "form/operand_text.h"
#include "layout/tables.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Empty: data without a single format, as an X clipboard that nobody owns
// gives it; Cleared: no data at all, as the offscreen clipboard gives it.
enum class Clipboard { Empty, Cleared, PictureOnly, HugeText, NotUtf8 };
// MiddleClick pastes from the X selection rather than the clipboard, and Drop touches neither: its
// data travels in the drop event itself.
enum class Route { CtrlV, ShiftInsert, MiddleClick, Drop };

// What each clipboard holds as text, once Qt has read it.
QString hugeText()
{
    // Comes to 100005 UTF-16 units: 100000 sevens, three for the Thai letter with its two marks,
    // and two for the emoji's surrogate pair.
    return QString(100000, QLatin1Char('7')) + QStringLiteral("ปู่😀");
}

// The caller owns the result: fill() hands it to the clipboard, which takes it over, while the
// other callers hold it in a unique_ptr. Empty and Cleared give the same formatless data here;
// fill() tells them apart.
QMimeData *clipboardData(Clipboard kind)
{
    auto *data = new QMimeData;
    switch (kind) {
    case Clipboard::Empty:
    case Clipboard::Cleared:
        break;
    case Clipboard::PictureOnly: {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
        break;
    }
    case Clipboard::HugeText:
        data->setText(hugeText());
        break;
    case Clipboard::NotUtf8:
        // The literal is split because a hex escape swallows every hex digit after it, so the 5
        // would join \x80. The length is given because QByteArray would otherwise stop at the zero
        // byte after the 5; 8 counts the seven bytes written and the literal's closing zero.
        data->setData(QStringLiteral("text/plain"), QByteArray("\xff\xfe\xc0\x80"
                                                               "5\0"
                                                               "9",
                                                               8));
        break;
    }
    return data;
}

void fill(Clipboard kind, QClipboard::Mode mode)
{
    if (kind == Clipboard::Cleared)
        QApplication::clipboard()->clear(mode);
    else
        QApplication::clipboard()->setMimeData(clipboardData(kind), mode);
}

// Pastes or drops what @p kind holds into @p box, by @p route.
void insertInto(QWidget *box, Clipboard kind, Route route)
{
    // QLineEdit selects its whole text when focus comes by Tab, and a paste would then replace the
    // text; this reason leaves the selection alone.
    box->setFocus(Qt::OtherFocusReason);
    QWidget *target = box;
    // A QPlainTextEdit gets mouse and drop events through its viewport, but key presses go to the
    // box itself.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        target = plain->viewport();
    switch (route) {
    case Route::CtrlV:
        fill(kind, QClipboard::Clipboard);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        fill(kind, QClipboard::Clipboard);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::MiddleClick:
        // Without a selection nothing is filled, yet the click is still sent: it must then insert
        // nothing.
        if (QApplication::clipboard()->supportsSelection())
            fill(kind, QClipboard::Selection);
        QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(4, 4));
        break;
    case Route::Drop: {
        // The drag events only point at the data, so it has to outlive both sendEvent() calls.
        std::unique_ptr<QMimeData> data(clipboardData(kind));
        const QPoint at(4, 4);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    }
}

// Any box that is not a QPlainTextEdit is cast to QLineEdit unchecked, so pass no other kind of
// widget.
QString textOf(QWidget *box)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return static_cast<QLineEdit *>(box)->text();
}

} // namespace

// Needed for addColumn() and QFETCH to carry the enums; it specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Clipboard)
Q_DECLARE_METATYPE(Route)

class TestPaste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { desktop::installFontSubstitutions(); }
    // Runs after each row, but clears only the ordinary clipboard, not the selection.
    void cleanup() { QApplication::clipboard()->clear(); }

    void everyTextBoxTakesWhatTheClipboardHolds_data();
    void everyTextBoxTakesWhatTheClipboardHolds();
};

void TestPaste::everyTextBoxTakesWhatTheClipboardHolds_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<Route>("route");

    const std::pair<const char *, Clipboard> clipboards[] = {
        {"empty", Clipboard::Empty},
        {"cleared", Clipboard::Cleared},
        {"picture only", Clipboard::PictureOnly},
        {"huge text", Clipboard::HugeText},
        {"not UTF-8", Clipboard::NotUtf8},
    };
    const std::pair<const char *, Route> routes[] = {
        {"Ctrl+V", Route::CtrlV},
        {"Shift+Insert", Route::ShiftInsert},
        {"middle click", Route::MiddleClick},
        {"drop", Route::Drop},
    };
    // Gives 2 x 2 x 5 x 4 = 80 rows, such as "main Text1, huge text, Ctrl+V".
    for (const char *window : {"main", "about"})
        for (const char *box : {"Text1", "Text2"})
            for (const auto &[clipboardName, clipboard] : clipboards)
                for (const auto &[routeName, route] : routes)
                    QTest::addRow("%s %s, %s, %s", window, box, clipboardName, routeName)
                        << QString::fromLatin1(window) << QString::fromLatin1(box) << clipboard
                        << route;
}

void TestPaste::everyTextBoxTakesWhatTheClipboardHolds()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(Clipboard, clipboard);
    QFETCH(Route, route);

    // Both windows are built anew for each row, so no text carries over from an earlier one.
    desktop::MainWindow main;
    desktop::AboutBox about;
    QWidget *shown = window == QLatin1String("main") ? static_cast<QWidget *>(&main) : &about;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QWidget *edit = shown->findChild<QWidget *>(box);
    QVERIFY(edit);
    const QString before = textOf(edit);

    insertInto(edit, clipboard, route);

    const QString after = textOf(edit);
    // What went in is a text from the clipboard, or nothing.
    QString offered;
    // The other three kinds leave this empty, so a main window box must end up empty too. For
    // NotUtf8 Qt itself decodes the bytes, so no decoding is spelled out here.
    if (clipboard == Clipboard::HugeText)
        offered = hugeText();
    else if (clipboard == Clipboard::NotUtf8)
        offered = std::unique_ptr<QMimeData>(clipboardData(clipboard))->text();
    const bool pasted =
        route != Route::MiddleClick || QApplication::clipboard()->supportsSelection();
    if (window == QLatin1String("main")) {
        QVERIFY2(form::characterCount(desktop::toU16(after)) <= 2, qPrintable(after));
        // The first whole characters of what was offered.
        QVERIFY2(after.isEmpty() || (pasted && offered.startsWith(after)), qPrintable(after));
        const int widget =
            box == QLatin1String("Text1") ? layout::widget("Text1") : layout::widget("Text2");
        // The form's own copy of the text must match what the box shows, even after a paste was
        // cut short.
        QCOMPARE(desktop::toQString(main.form().text(widget)), after);
    } else {
        // This box has no limit and keeps its old text: the huge text adds all 100005 units, a
        // picture adds none.
        QCOMPARE(after.size(), before.size() + (pasted ? offered.size() : 0));
    }
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
