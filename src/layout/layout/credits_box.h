#pragma once

// The controls of the credits box "about": places and sizes in twips from
// the top-left corner of its client area (Label1 from the top-left corner of
// the picture box it lies in). Qt-free, shared by every front-end.

#include "layout/types.h"

#include <string_view>

namespace layout::credits {

/// The client area of the credits box (540 x 341 pixels).
inline constexpr int ClientWidth = 8100, ClientHeight = 5115;

struct Box {
    std::string_view name;
    int left, top, width, height;
    Colour fore = WindowText; ///< the colour of a label's text

    constexpr PixelRect pixels() const { return pixelRect(left, top, width, height); }
};

/// The photograph in a thin border, and the team's name in Thai over its foot.
inline constexpr Box Picture1{"Picture1", 210, 90, 1620, 1845};
inline constexpr Box Label1{"Label1", 60, 1590, 1440, 195, Red};
/// The team's name in Latin letters, and the two contact lines.
inline constexpr Box Label2{"Label2", 60, 2070, 1935, 195};
inline constexpr Box Label3{"Label3", 330, 2250, 1605, 195};
inline constexpr Box Label4{"Label4", 330, 2460, 1935, 195};
/// The two scrollable texts, the long one above the team's message.
inline constexpr Box Text1{"Text1", 2250, 90, 5535, 2175};
inline constexpr Box Text2{"Text2", 2250, 2340, 5535, 2235};
/// The close button.
inline constexpr Box Command1{"Command1", 3270, 4650, 3015, 375};

} // namespace layout::credits
