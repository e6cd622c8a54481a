#include "app/main_window.h"
#include "app/thai_translator.h"
#include "display/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
