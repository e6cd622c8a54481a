#include "app/main_window.h"
#include "app/thai_translator.h"
#include "display/fonts.h"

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
    QApplication::setApplicationName(QStringLiteral("adder-sim"));
    QApplication::setApplicationVersion(QStringLiteral(ADDER_SIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("adder-sim"));

    app::ThaiTranslator translator;
    QApplication::installTranslator(&translator);
    display::installFontSubstitutions();
    QApplication::setFont(display::fontFor(display::FontKind::Default));

    app::MainWindow window;
    window.show();
    return QApplication::exec();
}
