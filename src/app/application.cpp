#include "app/application.h"

#include "app/thai_translator.h"
#include "display/fonts.h"

#include <QApplication>
#include <QStyle>

namespace app {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("adder-sim"));
    QApplication::setApplicationVersion(QStringLiteral(ADDER_SIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("adder-sim"));

    // The diagram's panels, pictures and colour pairs are drawn for a light
    // window: a dark desktop theme would hide the 0 boxes and the dark wires.
    // The style's own light palette keeps the window as designed everywhere.
    QApplication::setPalette(QApplication::style()->standardPalette());

    static ThaiTranslator translator;
    QApplication::installTranslator(&translator);
    display::installFontSubstitutions();
    QApplication::setFont(display::fontFor(display::FontKind::Default));
}

} // namespace app
