// A soak of presses on the offscreen window: next, previous and calculate,
// with an operand change whenever next has disabled itself. Prints the
// resident memory as it goes, so that growth shows.
#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    desktop::prepareApplication();
    const long presses = argc > 1 ? std::atol(argv[1]) : 100000;

    desktop::MainWindow window;
    window.show();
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
                presses, seconds, seconds * 1e6 / double(presses), residentKiB("VmRSS") - baseline,
                residentKiB("VmHWM"));
    return 0;
}
