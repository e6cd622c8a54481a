// Renders the main window after a calculation into a PNG:
//   screenshot OUTPUT.png [FIRST SECOND [NEXT_PRESSES]]
// With NEXT_PRESSES, the window walks that many steps instead of calculating.
#include "app/application.h"
#include "app/main_window.h"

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
    app::prepareApplication();

    app::MainWindow window;
    window.show();
    if (argc >= 4) {
        QTest::keyClicks(window.form().textBox("Text1"), QString::fromLocal8Bit(argv[2]));
        QTest::keyClicks(window.form().textBox("Text2"), QString::fromLocal8Bit(argv[3]));
        if (argc >= 5) {
            for (int i = 0, n = std::atoi(argv[4]); i < n; ++i)
                window.form().button("Command3")->click();
        } else {
            window.form().button("Command1")->click();
        }
    }
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
