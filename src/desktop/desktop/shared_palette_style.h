#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace desktop {

/// The application's style, drawing push buttons and scroll bars with one
/// palette object for all palettes of the same colours.
///
/// Qt's styles keep what they draw of a push button or a scroll bar in
/// QPixmapCache under a name that includes QPalette::cacheKey(), and each
/// widget built anew has a palette of its own with a new key, whatever its
/// colours. A window built at every opening therefore draws and caches its
/// buttons and scroll bars again each time: the cache fills up to its limit,
/// and Qt 6.4 also keeps the name of every pixmap the cache has dropped.
/// Handing the style the first palette seen with the same colours lets it
/// find the pixmaps of an earlier opening again.
class SharedPaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// Forwards to @p base, which it takes over; without one, to a new
    /// instance of the application's style.
    explicit SharedPaletteStyle(QStyle *base = nullptr);

    /// The one instance the credits boxes share, so that every opening finds
    /// the palettes of the first; deleted with the application.
    static SharedPaletteStyle *instance();

    /// What @p palette is drawn with: the first palette seen with the same
    /// brushes and resolve mask (so with its cache key), in @p palette's
    /// current colour group.
    QPalette sharedPalette(const QPalette &palette) const;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    // Calls draw with @p option, or with a copy of it that carries the shared
    // palette when it is the option of a push button or a scroll bar.
    template <typename Draw> void drawShared(const QStyleOption *option, Draw draw) const;

    mutable std::vector<QPalette> m_palettes;
};

} // namespace desktop
