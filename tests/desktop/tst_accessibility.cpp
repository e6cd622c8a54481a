// What a screen reader gets from the window: a Thai name for every control,
// painted ones included, and events for what changes.
#include "desktop/about_box.h"
#include "desktop/command_button.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/surface.h"
#include "desktop/surface_accessible.h"
#include "form/accessible_names.h"
#include "form/text.h"
#include "layout/tables.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace desktop;
using namespace layout;

namespace {

bool hasThai(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F)
            return true;
    return false;
}

QAccessibleInterface *surfaceInterface(const desktop::MainWindow &window)
{
    return QAccessible::queryAccessibleInterface(&window.surface());
}

QString formCaption(const desktop::MainWindow &window, int label)
{
    return QString::fromStdString(form::utf8(window.form().caption(label)));
}

// Types 5 and 3 into the shown, active window and presses next @p steps
// times; returns false when the window did not become active.
bool typeFiveAndThree(desktop::MainWindow &window, int steps)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("5"));
    QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("3"));
    for (int i = 0; i < steps; ++i)
        window.button(layout::widget("Command3"))->click();
    return true;
}

// How many times the credits box opened while @p act ran; each box is
// closed as soon as it is shown.
int creditsOpenedBy(const std::function<void()> &act)
{
    int opened = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<desktop::AboutBox *>(QApplication::activeModalWidget())) {
            ++opened;
            box->close();
        }
    });
    closer.start(10);
    act();
    // The box opens once the key has been handled.
    QTest::qWait(100);
    return opened;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // The offscreen platform has no accessibility bridge, so change events
    // are not delivered here; what a reader would fetch after each event is
    // checked through the interfaces instead.
    void initTestCase() { installFontSubstitutions(); }

    void everyPaintedElementHasAThaiName()
    {
        desktop::MainWindow window;
        QAccessibleInterface *surface = surfaceInterface(window);
        QVERIFY(surface);
        QCOMPARE(surface->childCount(), SurfaceAccessible::statusChild() + 1);
        QCOMPARE(surface->childCount(),
                 int(Labels.size() + Shapes.size() + Pictures.size()) + NetCount + 1);
        for (int i = 0; i < surface->childCount(); ++i) {
            QAccessibleInterface *child = surface->child(i);
            QVERIFY(child);
            const QString name = child->text(QAccessible::Name);
            QVERIFY2(hasThai(name), qPrintable(QStringLiteral("child %1: '%2'").arg(i).arg(name)));
            QCOMPARE(surface->indexOfChild(child), i);
            QCOMPARE(child->parent(), surface);
        }
        // Names say which bit of which operand a box shows.
        QCOMPARE(surface->child(SurfaceAccessible::labelChild(findLabel("PrimaryGate3", 2)))
                     ->text(QAccessible::Name),
                 QStringLiteral("ส่วนของบิต 2 กล่องบิต 2 ของตัวเลขตัวแรก"));
        QCOMPARE(surface->child(SurfaceAccessible::shapeChild(findShape("Circle_Loop")))
                     ->text(QAccessible::Name),
                 QStringLiteral("วงกลมรอบเกตลำดับที่ 9"));
        QCOMPARE(surface->child(SurfaceAccessible::shapeChild(findShape("CC009")))
                     ->text(QAccessible::Name),
                 QStringLiteral("วงกลมรอบเกตลำดับที่ 10"));
    }

    void everyWindowedControlHasAThaiName()
    {
        desktop::MainWindow window;
        const QList<QWidget *> children = window.findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *child : children) {
            if (!qobject_cast<QLineEdit *>(child) && !qobject_cast<QPushButton *>(child))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            QVERIFY(iface);
            QVERIFY2(hasThai(iface->text(QAccessible::Name)), qPrintable(child->objectName()));
            ++checked;
        }
        QCOMPARE(checked, int(Widgets.size()));
    }

    void everyControlOfTheCreditsBoxHasAThaiName()
    {
        desktop::AboutBox box;
        const QList<QWidget *> children = box.findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *child : children) {
            // Skip the parts Qt builds inside its own widgets (viewports, bars).
            if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            QVERIFY(iface);
            QVERIFY2(hasThai(iface->text(QAccessible::Name)), qPrintable(child->objectName()));
            ++checked;
        }
        QVERIFY(checked >= 8);
    }

    void captionsAndRingsAreReported()
    {
        desktop::MainWindow window;
        window.show();
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("5"));
        QAccessibleInterface *surface = surfaceInterface(window);
        const int box = findLabel("PrimaryGate1", 0);
        QCOMPARE(surface->child(SurfaceAccessible::labelChild(box))->text(QAccessible::Value),
                 QStringLiteral("1"));

        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("3"));
        window.button(layout::widget("Command1"))->click();
        QAccessibleInterface *ring =
            surface->child(SurfaceAccessible::shapeChild(findShape("CC048")));
        QVERIFY(!ring->state().invisible);
        QVERIFY(
            surface->child(SurfaceAccessible::shapeChild(findShape("CC047")))->state().invisible);
        QCOMPARE(surface->child(SurfaceAccessible::labelChild(findLabel("Answer")))
                     ->text(QAccessible::Value),
                 QStringLiteral("8"));
        // The zoom panel shows the OR gate of step 49; the AND gate is hidden.
        QVERIFY(!surface->child(SurfaceAccessible::pictureChild(findPicture("Or_Gate")))
                     ->state()
                     .invisible);
        QVERIFY(surface->child(SurfaceAccessible::pictureChild(findPicture("And_Gate")))
                    ->state()
                    .invisible);
        // Net 52, the carry out of 5 + 3, is 0; the wire says so after its
        // name.
        QAccessibleInterface *carry = surface->child(SurfaceAccessible::wireChild(52));
        QVERIFY(carry->text(QAccessible::Name).startsWith(QStringLiteral("สายตัวทดออกจากบิต 3 ")));
        QCOMPARE(carry->text(QAccessible::Value),
                 QString::fromStdString(window.form().wireValueText(52)));
        QVERIFY(carry->text(QAccessible::Value).startsWith(QStringLiteral("ค่า 0")));
    }

    void eachStepIsSpokenAsASentence()
    {
        desktop::MainWindow window;
        window.show();
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("1"));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("0"));
        QAccessibleInterface *status =
            surfaceInterface(window)->child(SurfaceAccessible::statusChild());

        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("สถานะ"));
        window.button(layout::widget("Command3"))->click();
        // Step 1 is the OR of a0 = 1 and b0 = 0 in the part of bit 0.
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 0 ได้ 1"));

        window.button(layout::widget("Command1"))->click();
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 1"));
    }

    // A screen reader speaks a sentence of no focused control only as a
    // notification that appears (see Surface::announce); that each press
    // sends it is checked under Orca by tests/e2e/run_orca.sh, since the
    // offscreen platform delivers no events. Here: the status child is a
    // notification, hidden until the first sentence, shown with each
    // sentence as its name, and the keyboard focus stays in its box.
    void theStatusIsANotificationShownWithEachSentence()
    {
        desktop::MainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        QLineEdit *text2 = window.textBox(layout::widget("Text2"));
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("5"));
        QTest::keyClicks(text2, QStringLiteral("3"));
        text2->setFocus();
        QAccessibleInterface *status =
            surfaceInterface(window)->child(SurfaceAccessible::statusChild());
        QCOMPARE(status->role(), QAccessible::Notification);
        QVERIFY(status->state().invisible);

        window.button(layout::widget("Command3"))->click();
        QVERIFY(!status->state().invisible);
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 1 ได้ 1"));
        QCOMPARE(QApplication::focusWidget(), text2);

        QTest::keyClick(text2, Qt::Key_Return);
        QVERIFY(!status->state().invisible);
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8"));
        QCOMPARE(QApplication::focusWidget(), text2);
    }

    void labelsOfferTheirCaptionAsText();
    void wiresSayTheirValue();
    void theWindowIsAFrameWithItsTitle();
    void theCreditsLinkIsReachedAndPressedByKeyboard_data();
    void theCreditsLinkIsReachedAndPressedByKeyboard();
    void onlyTheMainBlocksPageKeysStep_data();
    void onlyTheMainBlocksPageKeysStep();
    void enterPressesAFocusedButton_data();
    void enterPressesAFocusedButton();
};

// A screen reader's review of the screen reads each label by its text: the
// caption the form holds, whatever it shows now.
void TestAccessibility::labelsOfferTheirCaptionAsText()
{
    desktop::MainWindow window;
    window.show();
    QTest::keyClicks(window.textBox(widget("Text1")), QStringLiteral("5"));
    QTest::keyClicks(window.textBox(widget("Text2")), QStringLiteral("3"));
    window.button(widget("Command3"))->click();
    window.button(widget("Command3"))->click();
    window.button(widget("Command1"))->click();
    QAccessibleInterface *surface = surfaceInterface(window);
    const struct {
        const char *name;
        int index;
    } labels[] = {{"Answer", -1},      {"Order", -1}, {"Ans_Digi", 3}, {"Result", 0},
                  {"PrimaryGate1", 0}, {"PriDec", 2}, {"Label49", 0},  {"Label2", -1},
                  {"SecDigi", 1},      {"Label1", -1}};
    for (const auto &row : labels) {
        const int label = findLabel(row.name, row.index);
        const QString where = QStringLiteral("%1(%2)").arg(row.name).arg(row.index);
        QAccessibleInterface *child = surface->child(SurfaceAccessible::labelChild(label));
        QAccessibleTextInterface *text = child->textInterface();
        QVERIFY2(text, qPrintable(where));
        const QString caption = formCaption(window, label);
        QCOMPARE(text->text(0, -1), caption);
        QCOMPARE(text->characterCount(), int(caption.size()));
        // Each character lies inside the label, left to right.
        const QRect box = child->rect();
        int left = box.left();
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect r = text->characterRect(i);
            QVERIFY2(box.contains(r) && r.left() >= left, qPrintable(where));
            QCOMPARE(text->offsetAtPoint(r.center()), i);
            left = r.right();
        }
    }
    // The figures this calculation must show.
    QCOMPARE(surface->child(SurfaceAccessible::labelChild(findLabel("Answer")))
                 ->textInterface()
                 ->text(0, -1),
             QStringLiteral("8"));
    QCOMPARE(surface->child(SurfaceAccessible::labelChild(findLabel("Order")))
                 ->textInterface()
                 ->text(0, -1),
             QStringLiteral("2"));
    // A wire, a ring or a picture has no text; a reviewer reads its name.
    QVERIFY(!surface->child(SurfaceAccessible::wireChild(6))->textInterface());
    QVERIFY(!surface->child(SurfaceAccessible::shapeChild(findShape("CC048")))->textInterface());
}

// Each wire says its value with its name: the value the form gives for its
// net, not its colour (every wire is red before anything writes its net),
// which after a calculation is the net's signal.
void TestAccessibility::wiresSayTheirValue()
{
    desktop::MainWindow window;
    window.show();
    QAccessibleInterface *wires = surfaceInterface(window);
    for (int net = 1; net <= NetCount; ++net) {
        const QString value =
            wires->child(SurfaceAccessible::wireChild(net))->text(QAccessible::Value);
        QCOMPARE(value, QString::fromStdString(window.form().wireValueText(net)));
        QVERIFY2(value != QString::fromStdString(form::wireValueText(form::WireState::One)),
                 qPrintable(QStringLiteral("net %1 is 0, drawn red: %2").arg(net).arg(value)));
    }
    QTest::keyClicks(window.textBox(widget("Text1")), QStringLiteral("9"));
    QTest::keyClicks(window.textBox(widget("Text2")), QStringLiteral("6"));
    window.button(widget("Command1"))->click();
    QAccessibleInterface *surface = surfaceInterface(window);
    int ones = 0;
    for (int net = 1; net <= NetCount; ++net) {
        QAccessibleInterface *wire = surface->child(SurfaceAccessible::wireChild(net));
        const QString value = wire->text(QAccessible::Value);
        const bool one = window.form().signalTable()[net] == 1;
        ones += one;
        QVERIFY2(value.contains(one ? u'1' : u'0') && !value.contains(one ? u'0' : u'1'),
                 qPrintable(QStringLiteral("net %1: %2").arg(net).arg(value)));
        QCOMPARE(wire->text(QAccessible::Name),
                 QString::fromStdString(form::wireAccessibleName(net)) + u' ' + value);
    }
    QVERIFY(ones > 0 && ones < NetCount);
}

void TestAccessibility::theWindowIsAFrameWithItsTitle()
{
    desktop::MainWindow window;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), window.windowTitle());
    QVERIFY(!window.windowTitle().isEmpty());
}

// The credits label is reached with Tab after the exit button and opens the
// box with Enter, Return or Space alone, as a click on it does; the reader finds
// it once, as the button, not again as the painted label.
void TestAccessibility::theCreditsLinkIsReachedAndPressedByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("opened");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void TestAccessibility::theCreditsLinkIsReachedAndPressedByKeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, opened);
    desktop::MainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPushButton *exit = window.button(widget("Command4"));
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Tab);
    QAbstractButton *link = window.creditsLink();
    QCOMPARE(QApplication::focusWidget(), link);
    QCOMPARE(link->geometry(), Surface::labelArea(layout::CreditsLink));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name),
             QString::fromStdString(form::labelAccessibleName(layout::CreditsLink)));
    QVERIFY(surfaceInterface(window)
                ->child(SurfaceAccessible::labelChild(layout::CreditsLink))
                ->state()
                .invisible);

    // The last in the tab order: Tab goes round to the first box.
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.textBox(widget("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), link);

    QCOMPARE(creditsOpenedBy([&] { QTest::keyClick(link, Qt::Key(key), modifiers); }), opened);
}

// Page Down and Page Up of the main block step wherever the focus is; those
// of the keypad (9 and 3 with Num Lock off), which Orca uses to review the
// screen, and those with another key held do nothing.
void TestAccessibility::onlyTheMainBlocksPageKeysStep_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("step");
    const Qt::KeyboardModifiers none, keypad(Qt::KeypadModifier);
    // From step 2.
    for (const char *focus : {"Text2", "Command1", "Label4"}) {
        const QByteArray at(focus);
        QTest::newRow(at + ": Page Down") << focus << int(Qt::Key_PageDown) << none << 3;
        QTest::newRow(at + ": Page Up") << focus << int(Qt::Key_PageUp) << none << 1;
        QTest::newRow(at + ": keypad 3") << focus << int(Qt::Key_PageDown) << keypad << 2;
        QTest::newRow(at + ": keypad 9") << focus << int(Qt::Key_PageUp) << keypad << 2;
    }
    QTest::newRow("Shift+Page Down")
        << "Text2" << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2;
    QTest::newRow("Ctrl+Page Up") << "Text2" << int(Qt::Key_PageUp)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
}

void TestAccessibility::onlyTheMainBlocksPageKeysStep()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, step);
    desktop::MainWindow window;
    QVERIFY(typeFiveAndThree(window, 2));
    QWidget *target = window.findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(int(window.form().Current_Step()), step);
}

// Enter and Return press a focused button, as Space does; a held key does
// not repeat the press, and a disabled button takes none.
void TestAccessibility::enterPressesAFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("answer");
    const Qt::KeyboardModifiers none, keypad(Qt::KeypadModifier);
    // From step 1, before any calculation.
    QTest::newRow("next, Return") << "Command3" << int(Qt::Key_Return) << none << false << 2 << "";
    QTest::newRow("next, keypad Enter")
        << "Command3" << int(Qt::Key_Enter) << keypad << false << 2 << "";
    QTest::newRow("next, Space") << "Command3" << int(Qt::Key_Space) << none << false << 2 << "";
    QTest::newRow("next, held Return")
        << "Command3" << int(Qt::Key_Return) << none << true << 1 << "";
    QTest::newRow("next, Shift+Return")
        << "Command3" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
        << 1 << "";
    QTest::newRow("previous, Return")
        << "Command2" << int(Qt::Key_Return) << none << false << 0 << "";
    QTest::newRow("calculate, Return")
        << "Command1" << int(Qt::Key_Return) << none << false << 1 << "8";
}

void TestAccessibility::enterPressesAFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, step);
    QFETCH(QString, answer);
    desktop::MainWindow window;
    QVERIFY(typeFiveAndThree(window, 1));
    QPushButton *target = window.findChild<QPushButton *>(button);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
    QCOMPARE(int(window.form().Current_Step()), step);
    QCOMPARE(formCaption(window, findLabel("Answer")), answer);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
