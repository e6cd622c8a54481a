// A soak of the main window: presses of next, previous and calculate, with
// an operand change whenever next has disabled itself; then openings and
// closings of the credits box as a user makes them, a click on Label4 and a
// click on its close button or Esc. Prints the resident memory as it goes,
// so that growth shows.
//
//   soak [PRESSES [OPENINGS]]    defaults: 100000 presses, 1000 openings
//
// It runs on the offscreen platform unless QT_QPA_PLATFORM names another
// (QT_QPA_PLATFORM=xcb under Xvfb measures the native windows as well).
#include "desktop/about_box.h"
#include "desktop/application.h"
#include "desktop/main_window.h"
#include "desktop/surface.h"
#include "layout/tables.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long statusKiB(const char *file, const char *field)
{
    std::ifstream status(file);
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

long residentKiB(const char *field)
{
    return statusKiB("/proc/self/status", field);
}

// Anonymous memory: the heap and other private mappings, without the pages
// of the program and its libraries.
long anonymousKiB()
{
    return statusKiB("/proc/self/smaps_rollup", "Anonymous");
}

// Bytes the allocator has handed out and not had back.
long heapInUseKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

void pressButtons(desktop::MainWindow &window, long presses)
{
    QLineEdit *text1 = window.textBox(layout::widget("Text1"));
    QLineEdit *text2 = window.textBox(layout::widget("Text2"));
    text1->setText(QStringLiteral("9"));
    text2->setText(QStringLiteral("7"));
    QPushButton *calculate = window.button(layout::widget("Command1"));
    QPushButton *previous = window.button(layout::widget("Command2"));
    QPushButton *next = window.button(layout::widget("Command3"));

    const auto start = std::chrono::steady_clock::now();
    long baseline = 0;
    for (long press = 1; press <= presses; ++press) {
        // Mostly forwards, sometimes back, every seventh a calculation.
        if (press % 7 == 0)
            calculate->click();
        else if (press % 3 == 0 && previous->isEnabled())
            previous->click();
        else if (next->isEnabled())
            next->click();
        else
            text1->setText(QString::number(press % 100));
        QApplication::processEvents();
        if (press == presses / 10)
            baseline = residentKiB("VmRSS");
        if (press % (presses / 10 > 0 ? presses / 10 : 1) == 0)
            std::printf("presses %7ld  step %5d  rss %6ld KiB  peak %6ld KiB\n", press,
                        window.form().Current_Step(), residentKiB("VmRSS"), residentKiB("VmHWM"));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld presses in %.2f s (%.1f us each); rss grew %ld KiB after the first tenth; "
                "peak %ld KiB\n",
                presses, seconds, seconds * 1e6 / double(std::max(presses, 1L)),
                residentKiB("VmRSS") - baseline, residentKiB("VmHWM"));
}

void printMemory(const char *what, long openings)
{
    std::printf("%-9s %5ld openings  rss %6ld KiB  anonymous %6ld KiB  heap in use %6ld KiB\n",
                what, openings, residentKiB("VmRSS"), anonymousKiB(), heapInUseKiB());
}

// Opens the credits box with a click on Label4 and, once the box has the
// keyboard, closes it with a click on its button or with Esc, alternately.
// Returns false when the box did not open, or did not close by itself and
// was closed by a watchdog after ten seconds.
bool openAndClose(desktop::MainWindow &window, long opening)
{
    bool opened = false;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<desktop::AboutBox *>(QApplication::activeModalWidget());
        opened = box != nullptr;
        // The box takes the keyboard once its window is active.
        if (!box || !QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000))
            return;
        if (opening % 2 == 0)
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        else if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Escape);
        closed = QApplication::activeModalWidget() == nullptr;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    watchdog.start(10000);

    // The click runs the box's modal loop, which ends when the box closes.
    const QRect label4 = desktop::Surface::labelArea(layout::label("Label4"));
    QTest::mouseClick(&window.surface(), Qt::LeftButton, {}, label4.center());
    // What the closing left for the event loop (the native window going,
    // deferred deletions) runs before the next opening, as in the program.
    QApplication::processEvents();
    return opened && closed;
}

bool openCreditsBox(desktop::MainWindow &window, long openings)
{
    const auto start = std::chrono::steady_clock::now();
    long afterTen = residentKiB("VmRSS");
    long anonymousAfterTen = anonymousKiB();
    printMemory("before", 0);
    for (long opening = 1; opening <= openings; ++opening) {
        if (!openAndClose(window, opening)) {
            std::printf("opening %ld: the credits box did not open and close\n", opening);
            return false;
        }
        if (opening == 10) {
            afterTen = residentKiB("VmRSS");
            anonymousAfterTen = anonymousKiB();
        }
        if (opening == 10 || opening % (openings / 10 > 0 ? openings / 10 : 1) == 0)
            printMemory("after", opening);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld openings in %.2f s (%.1f ms each); after the first ten rss grew %ld KiB, "
                "anonymous memory %ld KiB\n",
                openings, seconds, seconds * 1e3 / double(std::max(openings, 1L)),
                residentKiB("VmRSS") - afterTen, anonymousKiB() - anonymousAfterTen);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    desktop::prepareApplication();
    const long presses = argc > 1 ? std::atol(argv[1]) : 100000;
    const long openings = argc > 2 ? std::atol(argv[2]) : 1000;

    desktop::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the main window did not show\n");
        return 1;
    }
    if (presses > 0)
        pressButtons(window, presses);
    return openCreditsBox(window, openings) ? 0 : 1;
}
