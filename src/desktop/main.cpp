#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>

#ifdef ADDER_SIM_STARTUP_PROBE
#include "first_frame_probe.h"
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef ADDER_SIM_STARTUP_PROBE
    installFirstFrameProbe(application);
#endif
    desktop::prepareApplication();

    desktop::MainWindow window;
    window.show();
    return QApplication::exec();
}
