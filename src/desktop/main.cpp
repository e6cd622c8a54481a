#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>

#ifdef ADDER_SIM_STARTUP_PROBE
#include "first_frame_probe.h"
#else
#define markPhase(name)
#endif

int main(int argc, char *argv[])
{
    markPhase("main");
    if (const std::optional<int> status = desktop::beforeApplication(argc, argv))
        return *status;
    markPhase("command line, display check");
    QApplication application(argc, argv);
    markPhase("QApplication");
    if (const std::optional<int> status = desktop::refuseLeftoverArguments())
        return *status;
#ifdef ADDER_SIM_STARTUP_PROBE
    installFirstFrameProbe(application);
#endif
    desktop::prepareApplication();
    markPhase("prepareApplication");

    desktop::MainWindow window;
    markPhase("MainWindow");
    window.show();
    markPhase("show");
    return QApplication::exec();
}
