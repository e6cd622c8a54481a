/*
 * Takes the program from the command line to the event loop: checks that can end it come first,
 * then the application object, then the window, with a phase mark after each stage.
 */
#include "desktop/application.h"
#include "desktop/font_configuration.h"
#include "desktop/main_window.h"
#include "desktop/startup_phases.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    desktop::markStartupPhase("main");
    // A value means stop with that exit status, before QApplication is created.
    if (const std::optional<int> status = desktop::beforeApplication(argc, argv))
        return *status;
    desktop::markStartupPhase("command line, display check");
    // The font configuration loads while the application object connects to
    // the display.
    desktop::FontConfigurationLoader fontConfiguration;
    QApplication application(argc, argv);
    desktop::markStartupPhase("QApplication");
    if (const std::optional<int> status = desktop::refuseLeftoverArguments())
        return *status;
    desktop::startupApplicationMade(application);
    // The loader runs from before QApplication; this wait comes before the window is made.
    fontConfiguration.wait();
    desktop::prepareApplication();
    desktop::markStartupPhase("prepareApplication");

    desktop::MainWindow window;
    desktop::markStartupPhase("MainWindow");
    window.show();
    desktop::markStartupPhase("show");
    return QApplication::exec();
}
