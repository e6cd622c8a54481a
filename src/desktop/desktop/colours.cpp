/*
 * Turns a layout colour into a QColor by way of layout::rgb().
 */
#include "desktop/colours.h"

#include "layout/palette.h"

namespace desktop {

QColor qColor(layout::Colour colour)
{
    const layout::Rgb c = layout::rgb(colour);
    return QColor(c.red, c.green, c.blue);
}

} // namespace desktop
