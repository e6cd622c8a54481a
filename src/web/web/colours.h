#pragma once

// The CSS colours of the tables' colours: the RGB that layout::rgb gives,
// the conversion every front-end draws with.

#include "layout/palette.h"

#include <cstdio>
#include <string>

namespace web {

/// @p colour as CSS writes it, "#rrggbb".
inline std::string cssColour(layout::Colour colour)
{
    const layout::Rgb c = layout::rgb(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

} // namespace web
