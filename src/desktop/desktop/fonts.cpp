#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

#include <string_view>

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

// The substitutes of the design family in order of preference, the same
// list the page asks for (layout::PreferredFamilies).
const QStringList &preferredFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        for (std::string_view family : layout::PreferredFamilies)
            list.append(QString::fromLatin1(family));
        return list;
    }();
    return families;
}

// The family the controls are drawn in: the first preferred family that is
// installed, asked for by its own name (a request for the design family,
// which no machine has, would look for it and then through its substitutes
// each time a font is made); the design family itself, standing for its
// substitutes, when none is installed.
QString &primaryFamily()
{
    static QString family = QString::fromLatin1(DesignFamily);
    return family;
}

} // namespace

void installFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QString::fromLatin1(DesignFamily), preferredFamilies());
        // The embedded font last: any installed Thai family is taken before it.
        if (registerEmbeddedThaiFont())
            QFont::insertSubstitution(QString::fromLatin1(DesignFamily),
                                      QString::fromLatin1(EmbeddedThaiFamily));
        const QStringList families = QFontDatabase::families();
        for (const QString &preferred : preferredFamilies()) {
            if (families.contains(preferred, Qt::CaseInsensitive)) {
                primaryFamily() = preferred;
                break;
            }
        }
        return true;
    }();
    Q_UNUSED(installed);
}

QFont fontFor(layout::FontKind kind)
{
    // On Windows, which still has the bitmap "MS Sans Serif", this also
    // takes its TrueType successor, which carries Thai and scales.
    QFont font(primaryFamily());
    font.setPixelSize(layout::fontPixels(kind));
    font.setBold(layout::isBold(kind));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace desktop
