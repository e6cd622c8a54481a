// The yardstick for adder-sim's start-up: a bare Qt Widgets window of the
// same client size (705 x 522) and nothing else. benchmarks/startup.sh runs
// both programs and compares the time to the first painted frame and the
// peak resident memory.
//
// Both carry the first-frame probe of first_frame_probe.h.

#include <QApplication>
#include <QWidget>

#include "first_frame_probe.h"

int main(int argc, char *argv[])
{
    markPhase("main");
    QApplication application(argc, argv);
    markPhase("QApplication");
    installFirstFrameProbe(application);

    QWidget window;
    window.setFixedSize(705, 522);
    markPhase("window");
    window.show();
    markPhase("show");
    return QApplication::exec();
}
