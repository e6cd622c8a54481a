#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

namespace desktop {

namespace {

// Adds the embedded Thai font to the application's fonts, once.
bool registerEmbeddedThaiFont()
{
    static const bool registered = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/adder-sim-thai.ttf"));
        if (QFontDatabase::applicationFontFamilies(id).contains(
                QString::fromLatin1(EmbeddedThaiFamily)))
            return true;
        qWarning("adder-sim: the embedded Thai font did not load; Thai text needs an "
                 "installed Thai font");
        return false;
    }();
    return registered;
}

} // namespace

void installFontSubstitutions()
{
    // Microsoft Sans Serif and Tahoma carry Thai on Windows, Leelawadee UI on
    // newer Windows, Thonburi on macOS; Loma is the Linux family designed
    // after them, then the common fallbacks.
    QFont::insertSubstitutions(QString::fromLatin1(DesignFamily),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("Leelawadee UI"), QStringLiteral("Loma"),
                                QStringLiteral("Thonburi"), QStringLiteral("Noto Sans Thai"),
                                QStringLiteral("Garuda"), QStringLiteral("Noto Sans Thai UI"),
                                QStringLiteral("Waree")});
    // The embedded font last: any installed Thai family is taken before it.
    if (registerEmbeddedThaiFont())
        QFont::insertSubstitution(QString::fromLatin1(DesignFamily),
                                  QString::fromLatin1(EmbeddedThaiFamily));
}

QFont fontFor(layout::FontKind kind)
{
    double points = 8.25;
    bool bold = false;
    switch (kind) {
    case layout::FontKind::Default:
        points = 8.25;
        break;
    case layout::FontKind::Edit:
        points = 9.75;
        break;
    case layout::FontKind::Regular12:
        points = 12;
        break;
    case layout::FontKind::Bold12:
        points = 12;
        bold = true;
        break;
    case layout::FontKind::Regular14:
        points = 14.25;
        break;
    case layout::FontKind::Regular18:
        points = 18;
        break;
    }
#ifdef Q_OS_WIN
    // Windows still has the bitmap "MS Sans Serif", which would be matched
    // before any substitute; its TrueType successor carries Thai and scales.
    QFont font(QStringLiteral("Microsoft Sans Serif"));
#else
    QFont font(QString::fromLatin1(DesignFamily));
#endif
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace desktop
