#include "app/application.h"

#include "app/thai_translator.h"
#include "display/fonts.h"

#include <QApplication>

namespace app {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("adder-sim"));
    QApplication::setApplicationVersion(QStringLiteral(ADDER_SIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("adder-sim"));

    static ThaiTranslator translator;
    QApplication::installTranslator(&translator);
    display::installFontSubstitutions();
    QApplication::setFont(display::fontFor(display::FontKind::Default));
}

} // namespace app
