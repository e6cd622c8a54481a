/*
 * Each drawing override hands its option to drawShared, which swaps the palette of a button or
 * slider option for an equal one seen earlier and then calls the base style. The remembered
 * palettes live in the style object, so widgets profit from each other's drawing only when they
 * use the same instance.
 */
#include "desktop/shared_palette_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace desktop {

namespace {

// Palettes of different colours kept at most; a widget that keeps changing
// its colours is drawn with its own palette once they are taken.
constexpr std::size_t MaxPalettes = 16;

QStyle *applicationStyleInstance()
{
    // Only the name is taken from the running style: a proxy style owns its base, so it needs an
    // instance of its own.
    const QString name = QApplication::style() ? QApplication::style()->name() : QString();
    return name.isEmpty() ? nullptr : QStyleFactory::create(name);
}

} // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle *base)
    : QProxyStyle(base ? base : applicationStyleInstance())
{
}

SharedPaletteStyle *SharedPaletteStyle::instance()
{
    // The pointer turns null when the application deletes the style, so a later call builds a new
    // one instead of returning a dangling pointer.
    static QPointer<SharedPaletteStyle> style;
    if (!style) {
        style = new SharedPaletteStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

QPalette SharedPaletteStyle::sharedPalette(const QPalette &palette) const
{
    for (const QPalette &known : m_palettes) {
        // Palette equality leaves out the resolve mask, so it is compared separately.
        if (known == palette && known.resolveMask() == palette.resolveMask()) {
            QPalette shared = known;
            // Equality also ignores the current group: a disabled button may match a palette
            // stored from an active one and must still draw as disabled.
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    }
    if (m_palettes.size() < MaxPalettes)
        m_palettes.push_back(palette);
    // On a first sighting the stored copy shares this palette's cache key, so what is drawn now
    // can be found again later.
    return palette;
}

template <typename Draw>
void SharedPaletteStyle::drawShared(const QStyleOption *option, Draw draw) const
{
    // The copy has the option's own type, so that nothing of it is lost.
    if (option && option->type == QStyleOption::SO_Button) {
        QStyleOptionButton shared(*static_cast<const QStyleOptionButton *>(option));
        shared.palette = sharedPalette(option->palette);
        draw(&shared);
    } else if (option && option->type == QStyleOption::SO_Slider) {
        QStyleOptionSlider shared(*static_cast<const QStyleOptionSlider *>(option));
        shared.palette = sharedPalette(option->palette);
        draw(&shared);
    } else {
        draw(option);
    }
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    drawShared(option, [&](const QStyleOption *shared) {
        QProxyStyle::drawPrimitive(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    drawShared(option, [&](const QStyleOption *shared) {
        QProxyStyle::drawControl(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex *option, QPainter *painter,
                                            const QWidget *widget) const
{
    // The cast back holds because a complex option never has the type SO_Button, whose copy would
    // not be complex.
    drawShared(option, [&](const QStyleOption *shared) {
        // A complex option, or its copy as a QStyleOptionSlider.
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(shared),
                                        painter, widget);
    });
}

} // namespace desktop
