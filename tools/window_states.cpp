// Walks the main window through a fixed series of states as a user would
// (clicks, typing) and writes two PNGs of each into a folder, for comparing
// the pixels of two builds (tools/screens.py runs it):
//   window_states OUTPUT_DIR
// NAME.grab.png is the window painted whole (QWidget::grab); NAME.screen.png
// is what the window system holds (the backing store on the offscreen
// platform, the X server's pixels on xcb), where a repaint that missed an
// area shows. The scale is Qt's (QT_SCALE_FACTOR), the platform too.
// Prints each file written; exits 1 when a control is missing, a button to
// press is disabled, the credits box does not open or a file cannot be
// written.
#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QString outputDir;
bool failed = false;

void fail(const QString &what)
{
    std::fprintf(stderr, "window_states: %s\n", qPrintable(what));
    failed = true;
}

// Every event the last action queued, the repaints with them.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

template <typename Widget> Widget *control(const QWidget &window, const char *name)
{
    auto *found = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!found)
        fail(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
    return found;
}

void save(const QImage &image, const QString &name)
{
    const QString path = QDir(outputDir).filePath(name);
    if (image.isNull() || !image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// What the window system holds of @p window: on the offscreen platform its
// backing store (Qt 6.4 grabs only the top-left part of it there at a scale
// above 1), elsewhere the screen's pixels.
QImage held(QWidget &window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QBackingStore *store = window.backingStore();
        if (const auto *image =
                store ? dynamic_cast<const QImage *>(store->paintDevice()) : nullptr)
            return image->copy();
        return {};
    }
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Both pictures of @p window as state @p name.
void shoot(QWidget &window, const QString &name)
{
    settle();
    save(window.grab().toImage(), name + QStringLiteral(".grab.png"));
    save(held(window), name + QStringLiteral(".screen.png"));
}

void click(QWidget *widget)
{
    if (!widget)
        return;
    if (!widget->isEnabled())
        fail(QStringLiteral("%1 is disabled").arg(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

// Into the box with a click, its text selected and deleted by a key, then
// @p text typed key by key.
void retype(QLineEdit *box, const char *text)
{
    if (!box)
        return;
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(text));
    settle();
}

// Clicks @p button @p times times.
void press(QPushButton *button, int times)
{
    for (int i = 0; i < times; ++i)
        click(button);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_states OUTPUT_DIR\n");
        return 2;
    }
    QApplication application(argc, argv);
    outputDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputDir)) {
        fail(QStringLiteral("cannot make %1").arg(outputDir));
        return 1;
    }
    // A steady text cursor: a blinking one would be in some pictures only.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // The pointer, on a real X server, away from the window: nothing hovered
    // but what the clicks hover.
    QCursor::setPos(QGuiApplication::primaryScreen(), 0, 0);
    desktop::prepareApplication();

    desktop::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the window is never exposed"));
    settle();

    auto *text1 = control<QLineEdit>(window, "Text1");
    auto *text2 = control<QLineEdit>(window, "Text2");
    auto *calculate = control<QPushButton>(window, "Command1");
    auto *previous = control<QPushButton>(window, "Command2");
    auto *next = control<QPushButton>(window, "Command3");
    auto *credits = control<QAbstractButton>(window, "Label4");
    if (failed)
        return 1;

    shoot(window, QStringLiteral("01-first"));
    retype(text1, "5");
    retype(text2, "3");
    shoot(window, QStringLiteral("02-typed-5-3"));
    click(calculate);
    shoot(window, QStringLiteral("03-calculated"));
    press(next, 1);
    shoot(window, QStringLiteral("04-next-1"));
    press(next, 16);
    shoot(window, QStringLiteral("05-next-17"));
    press(next, 32);
    shoot(window, QStringLiteral("06-next-49"));
    // Back until the previous step's button gives up, as far as it goes.
    for (int i = 0; i < 49 && previous->isEnabled(); ++i)
        click(previous);
    shoot(window, QStringLiteral("07-previous-to-start"));

    // The credits box runs modally, opened a moment after the click: it is
    // looked for from inside its loop, shot and closed there.
    bool creditsShown = false;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, &window, [&] {
        QWidget *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("about") && top->isVisible())
                box = top;
        if (!box)
            return;
        looking.stop();
        creditsShown = true;
        if (!QTest::qWaitForWindowExposed(box))
            fail(QStringLiteral("the credits box is never exposed"));
        shoot(*box, QStringLiteral("08-credits"));
        if (auto *close = control<QPushButton>(*box, "Command1"))
            QTest::mouseClick(close, Qt::LeftButton);
        else
            box->close();
    });
    looking.start(0);
    click(credits);
    looking.stop();
    if (!creditsShown)
        fail(QStringLiteral("the credits box did not open"));
    shoot(window, QStringLiteral("09-credits-closed"));

    retype(text1, "15");
    retype(text2, "15");
    shoot(window, QStringLiteral("10-typed-15-15"));
    click(calculate);
    shoot(window, QStringLiteral("11-calculated-15-15"));
    // On until the next step's button gives up.
    for (int i = 0; i < 49 && next->isEnabled(); ++i)
        click(next);
    shoot(window, QStringLiteral("12-15-15-next-to-end"));

    retype(text1, "");
    retype(text2, "");
    shoot(window, QStringLiteral("13-emptied"));
    click(calculate);
    shoot(window, QStringLiteral("14-calculated-empty"));
    return failed ? 1 : 0;
}
