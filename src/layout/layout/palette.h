#pragma once

// The red, green and blue of every colour the window shows. The tables
// write colours as &H00BBGGRR& values and two system colours; the system
// colours are those of a light desktop style (the window is drawn for a
// light background whatever the desktop's theme), so that every front-end
// shows the same pixels.

#include "layout/types.h"

#include <cstdint>

namespace layout {

struct Rgb {
    std::uint8_t red, green, blue;
    constexpr bool operator==(const Rgb &) const = default;
};

/// The system colours as a light style resolves them: the window
/// background (the base colour of text boxes and windows) and the window
/// text.
inline constexpr Rgb WindowBackgroundRgb{0xFF, 0xFF, 0xFF};
inline constexpr Rgb WindowTextRgb{0x00, 0x00, 0x00};

/// The colour @p colour shows: a &H00BBGGRR& value as written, a system
/// colour as above (any other system colour as the window background).
constexpr Rgb rgb(Colour colour)
{
    if (colour == WindowText)
        return WindowTextRgb;
    if (colour.isSystem())
        return WindowBackgroundRgb;
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

} // namespace layout
