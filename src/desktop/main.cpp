#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>

#ifdef ADDER_SIM_STARTUP_PROBE
#include "first_frame_probe.h"
#endif

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = desktop::beforeApplication(argc, argv))
        return *status;
    QApplication application(argc, argv);
    if (const std::optional<int> status = desktop::refuseLeftoverArguments())
        return *status;
#ifdef ADDER_SIM_STARTUP_PROBE
    installFirstFrameProbe(application);
#endif
    desktop::prepareApplication();

    desktop::MainWindow window;
    window.show();
    return QApplication::exec();
}
