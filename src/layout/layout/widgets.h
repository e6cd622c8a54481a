#pragma once

// The windowed controls of the main window: its two text boxes and four
// buttons. Places and sizes in twips (see types.h).

#include "layout/types.h"

#include <array>

namespace layout {

/// The text boxes and command buttons, in tab order.
// clang-format off
inline constexpr auto Widgets = std::to_array<WidgetSpec>({
    {"Text1", WidgetKind::TextBox, 7650, 570, 705, 315, "", 2, FontKind::Edit},
    {"Text2", WidgetKind::TextBox, 7650, 975, 720, 315, "", 2, FontKind::Edit},
    {"Command1", WidgetKind::CommandButton, 8445, 930, 870, 360, "คำนวณ", 0, FontKind::Default},
    {"Command2", WidgetKind::CommandButton, 7155, 6390, 1185, 450, "ลำดับที่ผ่านมา", 0,
     FontKind::Default},
    {"Command3", WidgetKind::CommandButton, 8430, 6390, 1140, 450, "ลำดับต่อไป", 0,
     FontKind::Default},
    {"Command4", WidgetKind::CommandButton, 7200, 6960, 2445, 315, "จบการทำงาน", 0,
     FontKind::Default},
});
// clang-format on

} // namespace layout
