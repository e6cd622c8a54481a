// The desktop window as a user drives it: keys, paste and input methods
// into the operand boxes, clicks, Return, Page Down and Page Up. What the
// behaviour does with them is tested on the form; here, that every way in
// reaches the form, that the widgets show what the form holds after every
// event, and the pixels only a paint shows.

#include "desktop/application.h"
#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/pictures.h"
#include "desktop/surface.h"
#include "desktop/text.h"
#include "layout/palette.h"
#include "layout/tables.h"
#include "shown_colours.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

using namespace layout::widgets;

// Sends @p text as the text of one key press, as a keyboard with a Thai
// layout or an emoji picker does; QTest::keyClicks handles Latin-1 only.
void sendKeyText(QWidget *widget, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Types @p keys into @p edit one key at a time; '\b' is Backspace. A
// surrogate pair goes in one key press.
void typeInto(QLineEdit *edit, const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QString text(c);
            if (c.isHighSurrogate() && i + 1 < keys.size() && keys.at(i + 1).isLowSurrogate())
                text += keys.at(++i);
            sendKeyText(edit, text);
        }
    }
}

// What an input method hands over when the user picks a text.
void commitText(QLineEdit *edit, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

void paste(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QColor pixelAt(QWidget *window, QPoint logical)
{
    const QImage image = window->grab().toImage();
    const QPoint device = (QPointF(logical) * image.devicePixelRatio()).toPoint();
    return QColor(image.pixel(device));
}

// A pixel in the middle of a straight segment of wire group Line@p net that
// no picture, shape or other segment covers; (-1, -1) if there is none.
QPoint uncoveredWirePixel(int net)
{
    const layout::SegmentRange group = layout::wireGroup(net);
    for (int s = group.first; s < group.end(); ++s) {
        const QRect area = desktop::Surface::segmentArea(s);
        if ((area.width() > 1 && area.height() > 1) || area.width() + area.height() < 7)
            continue;
        const QPoint mid = area.center();
        bool covered = false;
        for (int p = 0; p < int(layout::Pictures.size()); ++p) {
            const layout::PixelRect r = layout::pictureRect(p);
            covered =
                covered || QRect(r.x, r.y, r.width, r.height).adjusted(-1, -1, 1, 1).contains(mid);
        }
        for (int shape = 0; shape < int(layout::Shapes.size()); ++shape)
            covered = covered || desktop::Surface::shapeArea(shape).contains(mid);
        for (int other = 0; other < int(layout::Segments.size()); ++other)
            covered = covered ||
                      (other != s && desktop::Surface::segmentRepaintArea(other).contains(mid));
        if (!covered)
            return mid;
    }
    return {-1, -1};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { desktop::installFontSubstitutions(); }
    void init();
    void cleanup() { m_window.reset(); }

    void textReachesTheForm_data();
    void textReachesTheForm();
    void widgetsMirrorTheFormAfterEveryEvent();
    void returnAndPageKeys();
    void zoomPicturesShowWhereTheFormSays();
    void wirePixels();
    void resultBoxPixel_data();
    void resultBoxPixel();

private:
    const form::MainForm &form() const { return m_window->form(); }
    QLineEdit *box(int widget) const { return m_window->textBox(widget); }
    QPushButton *button(int widget) const { return m_window->button(widget); }
    QString caption(int label) const { return desktop::toQString(form().caption(label)); }
    void click(int widget) { QTest::mouseClick(button(widget), Qt::LeftButton); }
    QString mirrorError() const;

    std::unique_ptr<desktop::MainWindow> m_window;
};

void TestMainWindow::init()
{
    m_window = std::make_unique<desktop::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The first text box or button that shows other than the form holds, named;
// empty when all agree.
QString TestMainWindow::mirrorError() const
{
    for (int w = 0; w < int(layout::Widgets.size()); ++w) {
        if (layout::Widgets[std::size_t(w)].kind == layout::WidgetKind::TextBox) {
            if (desktop::toU16(box(w)->text()) != form().text(w))
                return box(w)->objectName() + QStringLiteral(": text");
        } else if (button(w)->isEnabled() != form().isEnabled(w)) {
            return button(w)->objectName() + QStringLiteral(": enabled");
        }
    }
    return {};
}

// However a text gets into a box (keys, paste, an input method, a drop),
// the box keeps at most two whole characters, code points, and the form
// reads exactly what it holds.
void TestMainWindow::textReachesTheForm_data()
{
    QTest::addColumn<int>("widget");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("held"); // what the box holds then
    QTest::addColumn<QString>("bit0"); // PriDigi(0) or SecDigi(0)

    enum How { Keys, Paste, InputMethod, KeyThenPaste, Drop };
    struct Row {
        const char *name;
        How how;
        std::u16string_view input, held;
        const char *bit0;
    };
    const Row rows[] = {
        {"typed 5", Keys, u"5", u"5", "1"},
        {"typed 51, then Backspace", Keys, u"51\b", u"5", "1"},
        {"pasted 12345", Paste, u"12345", u"12", "0"},
        {"pasted Thai word", Paste, u"กินข้าว", u"กิ", "0"},
        {"typed Thai consonant and tone mark", Keys, u"ก่", u"ก่", "0"},
        {"typed Thai syllable of three code points", Keys, u"ปู่", u"ปู", "0"},
        {"committed Thai consonant and vowel", InputMethod, u"กิ", u"กิ", "0"},
        {"committed Thai syllable of three code points", InputMethod, u"ปู่", u"ปู", "0"},
        {"pasted letter, combining accent and letter", Paste, u"e\u0301x", u"e\u0301", "0"},
        {"typed emoji", Keys, u"\U0001F600", u"\U0001F600", "0"},
        {"typed digit and two emoji", Keys, u"5\U0001F600\U0001F600", u"5\U0001F600", "1"},
        {"pasted digit and emoji", Paste, u"7\U0001F600", u"7\U0001F600", "1"},
        {"typed digit, then pasted two emoji", KeyThenPaste, u"5\U0001F600\U0001F600",
         u"5\U0001F600", "1"},
        {"typed digit, then pasted Thai syllable", KeyThenPaste, u"9ปู่", u"9ป", "1"},
        {"committed three emoji", InputMethod, u"\U0001F600\U0001F600\U0001F600",
         u"\U0001F600\U0001F600", "0"},
        {"dropped digit and two emoji", Drop, u"3\U0001F600\U0001F600", u"3\U0001F600", "1"},
        {"committed lone high surrogate", InputMethod, u"\xD83D", u"\xD83D", "0"},
        {"committed digit and lone low surrogate", InputMethod, u"5\xDE00", u"5\xDE00", "1"},
    };
    for (int widget : {Text1, Text2})
        for (const Row &r : rows)
            QTest::addRow("%s %s", layout::Widgets[std::size_t(widget)].name.data(), r.name)
                << widget << int(r.how) << QStringView(r.input).toString()
                << QStringView(r.held).toString() << QString::fromLatin1(r.bit0);
}

void TestMainWindow::textReachesTheForm()
{
    QFETCH(int, widget);
    QFETCH(int, how);
    QFETCH(QString, input);
    QFETCH(QString, held);
    QFETCH(QString, bit0);

    QLineEdit *edit = box(widget);
    edit->setFocus(Qt::OtherFocusReason);
    switch (how) {
    case 0:
        typeInto(edit, input);
        break;
    case 1:
        paste(edit, input);
        break;
    case 2:
        commitText(edit, input);
        break;
    case 3:
        typeInto(edit, input.left(1));
        paste(edit, input.mid(1));
        break;
    default: {
        QMimeData data;
        data.setText(input);
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    }
    }

    QCOMPARE(edit->text(), held);
    QCOMPARE(desktop::toQString(form().text(widget)), held);
    const int entry = widget == Text1 ? layout::label("PriDigi", 0) : layout::label("SecDigi", 0);
    QCOMPARE(caption(entry), bit0);
    const QString wrong = mirrorError();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The decimal labels paint whatever the box holds.
    QVERIFY(!m_window->grab().isNull());
}

// A walk of clicks, typing and keys: after each event the buttons show what
// the form holds, and a disabled button's click reaches nothing.
void TestMainWindow::widgetsMirrorTheFormAfterEveryEvent()
{
    QString wrong = mirrorError();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    click(Command3); // disabled at start
    QCOMPARE(form().Current_Step(), 0);

    typeInto(box(Text1), QStringLiteral("5"));
    typeInto(box(Text2), QStringLiteral("3"));
    QRandomGenerator random(20261222);
    for (int event = 0; event < 400; ++event) {
        const quint32 choice = random.bounded(8u);
        if (choice == 0)
            typeInto(box(random.bounded(2) == 0 ? Text1 : Text2),
                     QStringLiteral("\b") + QString::number(random.bounded(10)));
        else
            click(choice < 3 ? Command1 : choice < 5 ? Command2 : Command3);
        wrong = mirrorError();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(event).arg(wrong)));
    }
}

void TestMainWindow::returnAndPageKeys()
{
    QLineEdit *text1 = box(Text1);
    QLineEdit *text2 = box(Text2);
    typeInto(text1, QStringLiteral("5"));
    typeInto(text2, QStringLiteral("3"));
    text2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text2, Qt::Key_PageUp); // previous is disabled
    QCOMPARE(form().Current_Step(), 0);
    QTest::keyClick(text2, Qt::Key_PageDown);
    QTest::keyClick(text2, Qt::Key_PageDown);
    QCOMPARE(form().Current_Step(), 2);
    QCOMPARE(caption(layout::label("Order")), QStringLiteral("2"));
    QTest::keyClick(text2, Qt::Key_PageUp);
    QCOMPARE(form().Current_Step(), 1);
    QVERIFY(!button(Command2)->isEnabled());

    // Return in either box calculates; the counter stays.
    QTest::keyClick(text2, Qt::Key_Return);
    QCOMPARE(caption(layout::label("Answer")), QStringLiteral("8"));
    QVERIFY(form().isShapeVisible(layout::shape("CC048")));
    typeInto(text1, QStringLiteral("\b6"));
    text1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text1, Qt::Key_Enter);
    QCOMPARE(caption(layout::label("Answer")), QStringLiteral("9"));
    QCOMPARE(form().Current_Step(), 1);
}

// Every picture the form shows is drawn at its place, whole, on top of what
// lies under it; a hidden one leaves its place to what is under it.
void TestMainWindow::zoomPicturesShowWhereTheFormSays()
{
    typeInto(box(Text1), QStringLiteral("15"));
    typeInto(box(Text2), QStringLiteral("1"));
    click(Command1); // step 49, the OR of 1 and 0
    const QImage window = m_window->grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    int shown = 0;
    for (int p = 0; p < int(layout::Pictures.size()); ++p) {
        if (!form().isPictureVisible(p))
            continue;
        ++shown;
        const QRect area = desktop::Surface::pictureArea(p);
        const QImage expected = desktop::assetPixmap(layout::Pictures[std::size_t(p)].asset, ratio)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        // Where no picture later in the table, drawn above it, covers it.
        QRegion uncovered(area);
        for (int q = p + 1; q < int(layout::Pictures.size()); ++q)
            if (form().isPictureVisible(q))
                uncovered -= desktop::Surface::pictureArea(q);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QPointF logical = QPointF(area.topLeft()) + QPointF(x, y) / ratio;
                if (!uncovered.contains(logical.toPoint()))
                    continue;
                const QPoint device = (QPointF(area.topLeft()) * ratio).toPoint() + QPoint(x, y);
                if (window.pixel(device) != expected.pixel(x, y))
                    QFAIL(qPrintable(
                        QStringLiteral("picture %1 differs at %2,%3").arg(p).arg(x).arg(y)));
            }
    }
    // The 49 gate icons and the four pictures of an OR gate with two inputs.
    QCOMPARE(shown, layout::GateIconCount + 4);

    // Hidden again when the first box is emptied: the panel's area is the
    // window background.
    typeInto(box(Text1), QStringLiteral("\b\b"));
    const QImage emptied = m_window->grab().toImage();
    const QRect orGate = desktop::Surface::pictureArea(layout::picture("Or_Gate"));
    for (int y = orGate.top(); y <= orGate.bottom(); y += 7)
        for (int x = orGate.left(); x <= orGate.right(); x += 7)
            QCOMPARE(emptied.pixelColor(QPointF(QPointF(x, y) * ratio).toPoint()),
                     shown::Background);
}

void TestMainWindow::wirePixels()
{
    const QPoint carry = uncoveredWirePixel(3);
    const QPoint operandWire = uncoveredWirePixel(1);
    QVERIFY(carry.x() >= 0);
    QVERIFY(operandWire.x() >= 0);
    QCOMPARE(pixelAt(m_window.get(), carry), shown::Red);
    QCOMPARE(pixelAt(m_window.get(), operandWire), shown::Red);

    typeInto(box(Text1), QStringLiteral("0"));
    typeInto(box(Text2), QStringLiteral("0"));
    QCOMPARE(pixelAt(m_window.get(), operandWire), QColor(64, 0, 64));
    click(Command1);
    QCOMPARE(pixelAt(m_window.get(), carry), shown::Text);

    // The carry wire turns red again only at the next replay.
    typeInto(box(Text1), QStringLiteral("\b1"));
    typeInto(box(Text2), QStringLiteral("\b1"));
    QCOMPARE(pixelAt(m_window.get(), operandWire), shown::Red);
    QCOMPARE(pixelAt(m_window.get(), carry), shown::Text);
    click(Command1);
    QCOMPARE(pixelAt(m_window.get(), carry), shown::Red);
}

void TestMainWindow::resultBoxPixel_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("red");

    QTest::newRow("5 + 3, bit 3 is 1") << "5"
                                       << "3" << 3 << true;
    QTest::newRow("5 + 3, bit 0 is 0") << "5"
                                       << "3" << 0 << false;
    QTest::newRow("1 + 0, bit 0 is 1") << "1"
                                       << "0" << 0 << true;
    QTest::newRow(".5 + 2, bit 0 is 0.5") << ".5"
                                          << "2" << 0 << false;
}

void TestMainWindow::resultBoxPixel()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, bit);
    QFETCH(bool, red);

    // Just inside the box's one-pixel border, away from the centred digit.
    const QRect area = desktop::Surface::labelArea(layout::ResultRow[std::size_t(bit)]);
    const QPoint inside = area.topLeft() + QPoint(2, 2);
    // Before the first answer the box shows the window background.
    QCOMPARE(pixelAt(m_window.get(), inside), shown::Background);

    typeInto(box(Text1), first);
    typeInto(box(Text2), second);
    click(Command1);
    QCOMPARE(pixelAt(m_window.get(), inside), red ? shown::Red : shown::Text);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
