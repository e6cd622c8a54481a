#pragma once

// The main window itself: its client area and its caption. Qt-free, shared by
// every front-end.

#include <string_view>

namespace layout {

/// The client area of the main window, in twips (705 x 522 pixels).
inline constexpr int ClientWidth = 10575, ClientHeight = 7830;

/// The caption of the main window, UTF-8.
inline constexpr std::string_view MainCaption = "โปรแกรมจำลองวงจรบวกเลข :";

} // namespace layout
