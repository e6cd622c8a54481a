// The main window as created and as first shown: its frame, its size, the
// layers of the painted diagram, and crisp lines at any device pixel ratio.
#include "desktop/application.h"
#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/operand_box.h"
#include "desktop/surface.h"
#include "desktop/text.h"
#include "layout/palette.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"
#include "shown_colours.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace desktop;
using namespace layout;

namespace {

// The colour of logical pixel (x, y) of @p image, which may be rendered at a
// device pixel ratio above 1: the top-left device pixel of that logical one.
QColor logicalPixel(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

int px(int twips)
{
    return toPixels(twips);
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Painting the window lays out no Thai text with line breaking: that
    // loads the Thai word-break library and its dictionary, which cost
    // start-up time and memory that one-line captions do not need.
    void firstPaintLoadsNoThaiWordBreaking()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        (void)window.grab();
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps here");
        QVERIFY(!maps.readAll().contains("libthai"));
    }

    // The two system colours have one RGB for every front-end: the window
    // background and the window text of the light style the window takes.
    void systemColoursAreTheLightStyles()
    {
        desktop::prepareApplication();
        const QPalette light = QApplication::style()->standardPalette();
        QCOMPARE(desktop::qColor(WindowBackground), light.color(QPalette::Active, QPalette::Base));
        QCOMPARE(desktop::qColor(WindowText), light.color(QPalette::Active, QPalette::Text));
        QCOMPARE(QApplication::palette().color(QPalette::Base), desktop::qColor(WindowBackground));
        QCOMPARE(desktop::qColor(WindowBackground), shown::Background);
        QCOMPARE(desktop::qColor(WindowText), shown::Text);
    }

    void frameAndFixedSize()
    {
        desktop::MainWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("main"));
        QCOMPARE(window.windowTitle(), QStringLiteral("โปรแกรมจำลองวงจรบวกเลข :"));
        QCOMPARE(window.size(), QSize(705, 522));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().isNull());
    }

    void startsWithFocusInTheFirstBoxAndTabOrder()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *text1 = window.textBox(layout::widget("Text1"));
        QCOMPARE(QApplication::focusWidget(), text1);
        for (int box : {layout::widget("Text1"), layout::widget("Text2")})
            QCOMPARE(qobject_cast<desktop::OperandBox *>(window.textBox(box))->maxCharacters(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.textBox(layout::widget("Text2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.button(layout::widget("Command1")));
    }

    void closingTheWindowEndsTheProgram()
    {
        auto *window = new desktop::MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTimer::singleShot(0, window, &QWidget::close);
        // Should closing not end the event loop, the guard ends it with 1.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(quitting.count(), 1);
    }

    // Pixels of the window as first shown (circles and zoom panel hidden).
    void layers_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        // Line12 runs down over the green panel of stage 2: wires draw over panels.
        QTest::newRow("wire over green panel") << QPoint(px(3255), px(2300)) << shown::Red;
        // Panel over its light grey shadow; the shadow shows at the lower right.
        QTest::newRow("shadow below panel")
            << QPoint(px(1635 + 3060) - 2, px(195 + 1515) - 2) << shown::LightGrey;
        QTest::newRow("panel") << QPoint(px(1590) + 3, px(150) + 3) << shown::Green;
        // A white block area lies on the green panel.
        QTest::newRow("block over panel")
            << QPoint(px(1950 + 1260) - 3, px(645) + 2) << shown::White;
        // The operand area's frame, dark purple.
        QTest::newRow("operand frame") << QPoint(px(6390 + 1000), px(180)) << shown::DarkPurple;
    }

    void layers()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        QCOMPARE(logicalPixel(image, pixel.x(), pixel.y()), expected);
    }

    void gateIconCoversTheWireEnd()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // Line4 runs at y 750 from 2295 to 2865 into Picture4, the AND icon at
        // 2850,705: left of the icon the wire is red, inside it the icon shows.
        const int y = px(750);
        QCOMPARE(logicalPixel(image, px(2700), y), shown::Red);
        const int iconLeft = px(2850);
        QVERIFY(logicalPixel(image, iconLeft + 1, y) != shown::Red);
    }

    // Horizontal and vertical wires cover whole device pixels: at a ratio
    // of 2 the wire is two device rows thick, with no half-tone beside it.
    void wiresAreCrisp()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        const int ratio = int(image.devicePixelRatio());
        // Line18's first segment, 4515,2535-5415,2535, on the window background.
        const int x = px(5000) * ratio;
        const int y = px(2535) * ratio;
        for (int d = 0; d < ratio; ++d)
            QCOMPARE(image.pixelColor(x, y + d), shown::Red);
        const QColor background = window.palette().color(QPalette::Base);
        QCOMPARE(image.pixelColor(x, y - 1), background);
        QCOMPARE(image.pixelColor(x, y + ratio), background);
        // Its vertical run down to Result(1), 5535,2655-5535,6300.
        const int vx = px(5535) * ratio;
        const int vy = px(4000) * ratio;
        for (int d = 0; d < ratio; ++d)
            QCOMPARE(image.pixelColor(vx + d, vy), shown::Red);
        QCOMPARE(image.pixelColor(vx - 1, vy), background);
        QCOMPARE(image.pixelColor(vx + ratio, vy), background);
    }

    // The slanted wires too are whole pixels in the wire's colour, red as
    // designed and window text once their gates have given 0: no pixel of
    // them is a blend with the background.
    void slantedWiresAreSolid()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto check = [&](const QColor &colour) {
            const QImage image = window.grab().toImage();
            const int ratio = int(image.devicePixelRatio());
            int slanted = 0;
            for (const SegmentSpec &s : Segments) {
                if (!isSlanted(s))
                    continue;
                ++slanted;
                for (const PixelRect &run : segmentPixels(s))
                    for (int y = run.y * ratio; y < run.bottom() * ratio; ++y)
                        for (int x = run.x * ratio; x < run.right() * ratio; ++x)
                            QVERIFY2(image.pixelColor(x, y) == colour,
                                     qPrintable(QStringLiteral("Line%1 at device pixel %2,%3")
                                                    .arg(s.net)
                                                    .arg(x)
                                                    .arg(y)));
            }
            QCOMPARE(slanted, 5);
        };
        check(shown::Red);
        // 0 + 0: the outputs of nets 6, 18, 21, 38 and 50 are all 0.
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("0"));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("0"));
        window.button(layout::widget("Command1"))->click();
        QApplication::processEvents();
        check(shown::Text);

        // Beside the two slanted wires in the open (sum bits 0 and 1), every
        // pixel of their box is the wire's or the background's.
        const QImage image = window.grab().toImage();
        const int ratio = int(image.devicePixelRatio());
        for (int net : {6, 18}) {
            const SegmentRange group = wireGroup(net);
            for (int i = group.first; i < group.end(); ++i) {
                if (!isSlanted(Segments[std::size_t(i)]))
                    continue;
                const QRect box = Surface::segmentArea(i);
                for (int y = box.top() * ratio; y < (box.bottom() + 1) * ratio; ++y)
                    for (int x = box.left() * ratio; x < (box.right() + 1) * ratio; ++x) {
                        const QColor c = image.pixelColor(x, y);
                        QVERIFY2(c == shown::Text || c == shown::Background,
                                 qPrintable(QStringLiteral("Line%1: %2 at %3,%4")
                                                .arg(net)
                                                .arg(c.name())
                                                .arg(x)
                                                .arg(y)));
                    }
            }
        }
    }

    // A Thai syllable typed into an operand box is drawn whole: a lower vowel
    // and a letter's foot are not cut at the bottom, a tone mark over a tall
    // letter not at the top. The box shows as many rows of ink as the same
    // text drawn with no box around it.
    void thaiInTheBoxesIsNotCut_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"ปู", "ญ", "ฎุ", "ฏู", "ป๊", "ฟ้", "ฬ์", "Ag", "9"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void thaiInTheBoxesIsNotCut()
    {
        QFETCH(QString, text);
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No text cursor in the grabs.
        window.button(layout::widget("Command1"))->setFocus();
        for (int widget : {layout::widget("Text1"), layout::widget("Text2")}) {
            QLineEdit *box = window.textBox(widget);
            const auto inkRows = [](const QImage &a, const QImage &b) {
                int first = -1, last = -1;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x)
                        if (a.pixel(x, y) != b.pixel(x, y)) {
                            first = first < 0 ? y : first;
                            last = y;
                            break;
                        }
                return first < 0 ? 0 : last - first + 1;
            };
            box->clear();
            QApplication::processEvents();
            const QImage empty = box->grab().toImage();
            box->setText(text);
            QApplication::processEvents();
            const QImage typed = box->grab().toImage();

            // The same text at a point on an image with room around it.
            const qreal ratio = typed.devicePixelRatio();
            QImage free(empty.size() * 3, QImage::Format_ARGB32);
            free.setDevicePixelRatio(ratio);
            free.fill(Qt::white);
            QImage blank = free;
            {
                QPainter painter(&free);
                painter.setFont(box->font());
                painter.setPen(Qt::black);
                painter.drawText(QPointF(box->width(), box->height() * 1.5), text);
            }
            QCOMPARE(inkRows(typed, empty), inkRows(free, blank));
        }
    }

    // An empty box without the focus draws nothing inside its frame, and
    // places its line only once it shows a text or its cursor: the cursor
    // that an empty box shows when it takes the focus stands where it stands
    // once a text has been typed and taken away.
    void emptyBoxCursorStandsWhereItsTextWill()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int widget : {layout::widget("Text1"), layout::widget("Text2")}) {
            QLineEdit *box = window.textBox(widget);
            window.button(layout::widget("Command1"))->setFocus();
            const QImage unfocused = box->grab().toImage();
            box->setFocus(Qt::OtherFocusReason);
            const QImage focused = box->grab().toImage();
            QVERIFY2(focused != unfocused, "no cursor drawn");
            box->setText(QStringLiteral("9"));
            box->clear();
            QCOMPARE(box->grab().toImage(), focused);
        }
    }

    // A centred caption is centred by its advance in the font it is drawn
    // in: a caption too wide for its box is condensed first, and its place
    // comes from the condensed advance, not from the one it was too wide by.
    void centredCaptionsAreCentredInTheirOwnFont_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("condensed");
        QTest::newRow("fits") << int(FontKind::Default) << QStringLiteral("คำนวณ") << 200 << false;
        QTest::newRow("condensed")
            << int(FontKind::Regular12) << QStringLiteral("กรอกตัวเลข") << 60 << true;
        QTest::newRow("condensed as far as it goes, still too wide")
            << int(FontKind::Regular12) << QStringLiteral("ลำดับที่ :") << 20 << true;
        QTest::newRow("bold digit") << int(FontKind::Bold12) << QStringLiteral("1") << 15 << false;
    }

    void centredCaptionsAreCentredInTheirOwnFont()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, condensed);
        const QRect area(30, 10, width, 22);
        const CaptionLine line = prepareCaptionLine(fontFor(FontKind(kind)), text, area, true);
        QCOMPARE(line.font.stretch() < 100 && line.font.stretch() > 0, condensed);
        const int advance = QFontMetrics(line.font).horizontalAdvance(text);
        const qreal left = line.baseline.x() - area.x();
        const qreal right = area.x() + area.width() - (line.baseline.x() + advance);
        QVERIFY2(std::abs(left - right) <= 1,
                 qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
    }

    // A caption change repaints its own box, not the window: a press of
    // previous from 1 to 0 replays nothing and changes only Order.
    void captionChangeRepaintsOnlyItsBox()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("5"));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("3"));
        window.button(layout::widget("Command3"))->click();
        Surface &surface = window.surface();
        struct PaintSpy : QObject {
            QRegion painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } spy;
        QApplication::processEvents();
        surface.installEventFilter(&spy);
        window.button(layout::widget("Command2"))->click();
        QTRY_VERIFY(!spy.painted.isEmpty());
        // The box and the one pixel around it that it shares with its
        // neighbours at fractional ratios; previous, which disabled itself,
        // repaints itself and what shows through it.
        const QRect previous = window.button(layout::widget("Command2"))->geometry();
        QCOMPARE(spy.painted - QRegion(previous),
                 QRegion(Surface::labelRepaintArea(layout::label("Order"))));
    }

    // Every segment's repaint area holds both of its end pixels and the
    // pixel around them, whichever way the segment is written.
    void segmentAreasCoverTheirEnds()
    {
        for (int i = 0; i < int(Segments.size()); ++i) {
            const SegmentSpec &s = Segments[std::size_t(i)];
            const QRect area = Surface::segmentRepaintArea(i);
            for (const QPoint end : {QPoint(px(s.x1), px(s.y1)), QPoint(px(s.x2), px(s.y2))}) {
                QVERIFY2(area.contains(end + QPoint(-1, -1)) && area.contains(end + QPoint(1, 1)),
                         qPrintable(QStringLiteral("segment %1 of Line%2").arg(i).arg(s.net)));
            }
        }
    }

    // A click on the credits label is a press and a release on it; a drag
    // that only ends there is none.
    void labelClickNeedsPressAndReleaseOnIt()
    {
        struct NoWindowSystem : form::WindowSystem {
            void centreOnScreen() override {}
            void endProgram() override {}
            void showCredits() override {}
        } system;
        const form::MainForm state(system);
        Surface surface(state);
        surface.show();
        QSignalSpy clicks(&surface, &Surface::labelClicked);
        const QPoint onLabel = Surface::labelArea(findLabel("Label4")).center();
        QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, onLabel);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(&surface, Qt::LeftButton, {}, onLabel);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), findLabel("Label4"));
    }

    // Next disables itself at step 49 while it has the focus: the focus goes
    // to previous, not down the tab chain to the exit button.
    void disabledStepButtonPassesFocusToTheOther()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("9"));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("6"));
        QPushButton *next = window.button(layout::widget("Command3"));
        QPushButton *previous = window.button(layout::widget("Command2"));
        next->setFocus();
        for (int i = 0; i < 49; ++i)
            QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(window.form().Current_Step(), 49);
        QVERIFY(!next->isEnabled());
        QCOMPARE(QApplication::focusWidget(), previous);
        while (window.form().Current_Step() > 1)
            QTest::keyClick(previous, Qt::Key_Space);
        QVERIFY(!previous->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window.button(layout::widget("Command1")));
    }

    // After a walk of partial repaints the screen holds exactly what a full
    // paint of the window gives: no element leaves stale pixels behind.
    void partialRepaintsLeaveNoStalePixels()
    {
        desktop::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QStringLiteral("15"));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QStringLiteral("1"));
        window.button(layout::widget("Command1"))->click();
        QApplication::processEvents();
        for (const char *text : {"0", "9", "-5", ".5"}) {
            window.textBox(layout::widget("Text1"))->setText(QString::fromLatin1(text));
            for (int i = 0; i < 4; ++i) {
                window.button(layout::widget("Command3"))->click();
                QApplication::processEvents();
            }
            window.button(layout::widget("Command1"))->click();
            QApplication::processEvents();
        }
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
        const QImage painted = window.grab().toImage();
        if (onScreen.size() != painted.size())
            QSKIP("this platform grabs the screen at another scale than the window");
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 painted.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
