#include "desktop/application.h"

#include "desktop/fonts.h"
#include "desktop/thai_translator.h"

#include <QApplication>
#include <QStyle>

namespace desktop {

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
    installFontSubstitutions();
    QApplication::setFont(fontFor(layout::FontKind::Default));
}

} // namespace desktop
