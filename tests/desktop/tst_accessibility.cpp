// What a screen reader gets from the window: a Thai name for every control,
// painted ones included, and events for what changes.
#include "desktop/about_box.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/surface.h"
#include "desktop/surface_accessible.h"
#include "layout/tables.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
        // Net 52, the carry out of 5 + 3, is 0.
        QCOMPARE(surface->child(SurfaceAccessible::wireChild(52))->text(QAccessible::Name),
                 QStringLiteral("สายตัวทดออกจากบิต 3"));
        QCOMPARE(surface->child(SurfaceAccessible::wireChild(52))->text(QAccessible::Value),
                 QStringLiteral("ค่า 0"));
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
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
