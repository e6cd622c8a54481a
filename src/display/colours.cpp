/*
 * Turns layout colours into QColor, reading system colours from the palette's Active group whether
 * or not the window is active.
 */
#include "display/colours.h"

#include <QPalette>

namespace display {

QColor resolve(Colour colour, const QPalette &palette)
{
    if (colour == WindowBackground)
        return palette.color(QPalette::Active, QPalette::Base);
    if (colour == WindowText)
        return palette.color(QPalette::Active, QPalette::Text);
    // Remaining system colours all become the window colour.
    if (colour.isSystem())
        return palette.color(QPalette::Active, QPalette::Window);
    return QColor(colour.red(), colour.green(), colour.blue());
}

} // namespace display
