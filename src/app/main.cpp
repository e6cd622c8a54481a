/*
 * Starts the program; either argument check may end it early with its own exit status, otherwise
 * the event loop's result is returned.
 */
#include "app/application.h"
#include "app/main_window.h"

#include <QApplication>

#ifdef ADDER_SIM_STARTUP_PROBE
#include "first_frame_probe.h"
#endif

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = app::beforeApplication(argc, argv))
        return *status;
    QApplication application(argc, argv);
    if (const std::optional<int> status = app::refuseLeftoverArguments())
        return *status;
#ifdef ADDER_SIM_STARTUP_PROBE
    installFirstFrameProbe(application);
#endif
    // Sets the palette, translator and font before the window builds its widgets with them.
    app::prepareApplication();

    app::MainWindow window;
    window.show();
    return QApplication::exec();
}
