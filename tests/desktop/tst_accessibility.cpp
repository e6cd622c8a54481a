// What a screen reader gets from the window: a Thai name for every control,
// painted ones included, and events for what changes.
#include "desktop/about_box.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/picture_box.h"
#include "desktop/surface.h"
#include "desktop/surface_accessible.h"
#include "layout/tables.h"

#include <QAccessible>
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
        QCOMPARE(surface->childCount(), int(Labels.size() + Shapes.size()) + NetCount + 1);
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
                 QStringLiteral("ขั้นบิตที่ 3: บิต 2 ของจำนวนแรก"));
        QCOMPARE(surface->child(SurfaceAccessible::shapeChild(findShape("Circle_Loop")))
                     ->text(QAccessible::Name),
                 QStringLiteral("วงเน้นเกตลำดับที่ 9"));
        QCOMPARE(surface->child(SurfaceAccessible::shapeChild(findShape("CC009")))
                     ->text(QAccessible::Name),
                 QStringLiteral("วงเน้นเกตลำดับที่ 10"));
    }

    void everyWindowedControlHasAThaiName()
    {
        desktop::MainWindow window;
        const QList<QWidget *> children = window.findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *child : children) {
            if (!qobject_cast<PictureBox *>(child) && !qobject_cast<QLineEdit *>(child) &&
                !qobject_cast<QPushButton *>(child))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            QVERIFY(iface);
            QVERIFY2(hasThai(iface->text(QAccessible::Name)), qPrintable(child->objectName()));
            ++checked;
        }
        QCOMPARE(checked, int(Pictures.size() + Widgets.size()));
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
        // Net 52, the carry out of 5 + 3, is 0.
        QCOMPARE(surface->child(SurfaceAccessible::wireChild(52))->text(QAccessible::Value),
                 QStringLiteral("0"));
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
        // Step 1 is the OR of a0 = 1 and b0 = 0 in stage 1.
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("ลำดับที่ 1 ขั้นบิตที่ 1: เกตออร์ (OR) รับค่า 1 และ 0 ได้ผล 1"));

        window.button(layout::widget("Command1"))->click();
        QVERIFY(status->text(QAccessible::Name).startsWith(QStringLiteral("ลำดับที่ 49 ")));
        QVERIFY(status->text(QAccessible::Name).endsWith(QStringLiteral("ผลบวกคือ 1")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
