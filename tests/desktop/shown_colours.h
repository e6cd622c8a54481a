#pragma once

// The colours the window shows, written out as RGB: the pixel tests compare with these
// and never with the window's own conversion of the layout's colours, so that a wrong
// conversion (red read as blue, say) shows as a wrong pixel.

#include <QColor>

namespace shown {

inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 255, 0);
inline const QColor LightGrey(192, 192, 192);
inline const QColor DarkPurple(64, 0, 64);
inline const QColor Magenta(255, 0, 255);
inline const QColor White(255, 255, 255);
/// The window background of the light style.
inline const QColor Background = White;
/// The window text of the light style.
inline const QColor Text(0, 0, 0);

} // namespace shown
