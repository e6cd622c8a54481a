// Renders the main window after a calculation into a PNG:
//   screenshot OUTPUT.png [FIRST SECOND [NEXT_PRESSES]]
// With NEXT_PRESSES, the window walks that many steps instead of calculating.
#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [FIRST SECOND [NEXT_PRESSES]]\n");
        return 2;
    }
    QApplication application(argc, argv);
    desktop::prepareApplication();

    desktop::MainWindow window;
    window.show();
    if (argc >= 4) {
        QTest::keyClicks(window.textBox(layout::widget("Text1")), QString::fromLocal8Bit(argv[2]));
        QTest::keyClicks(window.textBox(layout::widget("Text2")), QString::fromLocal8Bit(argv[3]));
        if (argc >= 5) {
            for (int i = 0, n = std::atoi(argv[4]); i < n; ++i)
                window.button(layout::widget("Command3"))->click();
        } else {
            window.button(layout::widget("Command1"))->click();
        }
    }
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
