#pragma once

// The picture boxes of the main window: the icon of each gate, built from the
// half adder's icons and the icons of stage 2 repeated in stages 3 and 4, and
// the pictures of the zoom panel. Places in twips (see types.h); each box
// takes the size of its asset (assets.h).

#include "layout/types.h"
#include "model/netlist.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

namespace detail {

/// A gate icon of stage 2 and the controls that repeat it in stages 3 and 4.
struct RepeatedIcon {
    std::string_view name; ///< the stage-2 picture box
    int left, top;
    Asset asset;
    std::string_view stage3; ///< element 0 of this array, or a single box
    int stage3Index;
    std::string_view stage4; ///< element 1 of this array
};

inline constexpr int Stage3ShiftX = 15, Stage3ShiftY = 1725;
inline constexpr int Stage4ShiftX = 30, Stage4ShiftY = 3450;

// stage 1 (bit 0): the half adder
// clang-format off
inline constexpr auto Stage1Icons = std::to_array<PictureSpec>({
    {"Picture1", -1, 2520, 1005, Asset::NotIcon},
    {"Picture2", -1, 2100, 645, Asset::OrIcon},
    {"Picture3", -1, 2115, 1020, Asset::AndIcon},
    {"Picture4", -1, 2850, 705, Asset::AndIcon},
});
// clang-format on

// stage 2 (bit 1), repeated in stages 3 and 4: Picture K of stage 2 is the
// array Picture(39-K) there, except that oR stands in for Picture24(0)
// clang-format off
inline constexpr auto RepeatedIcons = std::to_array<RepeatedIcon>({
    {"Picture5", 2040, 2085, Asset::AndIcon, "Picture34", 0, "Picture34"},
    {"Picture6", 2310, 2070, Asset::NotIcon, "Picture33", 0, "Picture33"},
    {"Picture7", 2670, 1905, Asset::AndIcon, "Picture32", 0, "Picture32"},
    {"Picture8", 2685, 2250, Asset::AndIcon, "Picture31", 0, "Picture31"},
    {"Picture9", 2970, 2070, Asset::OrIcon, "Picture30", 0, "Picture30"},
    {"Picture10", 3375, 2445, Asset::AndIcon, "Picture29", 0, "Picture29"},
    {"Picture11", 4005, 2280, Asset::AndIcon, "Picture28", 0, "Picture28"},
    {"Picture12", 4005, 2610, Asset::AndIcon, "Picture27", 0, "Picture27"},
    {"Picture13", 3660, 2430, Asset::NotIcon, "Picture26", 0, "Picture26"},
    {"Picture14", 4305, 2430, Asset::OrIcon, "Picture25", 0, "Picture25"},
    {"Picture15", 2910, 2820, Asset::OrIcon, "oR", -1, "Picture24"},
    {"Picture16", 2505, 2955, Asset::OrIcon, "Picture23", 0, "Picture23"},
    {"Picture17", 2055, 2640, Asset::AndIcon, "Picture22", 0, "Picture22"},
    {"Picture18", 2055, 2850, Asset::AndIcon, "Picture21", 0, "Picture21"},
    {"Picture19", 2070, 3060, Asset::AndIcon, "Picture20", 0, "Picture20"},
});
// clang-format on

// the zoom panel: an arrow for each input and the output, 0 and 1, and the
// three large gate pictures
// clang-format off
inline constexpr auto ZoomPictures = std::to_array<PictureSpec>({
    {"Input_X0", -1, 6045, 3285, Asset::Arrow0},
    {"Input_X1", -1, 6030, 3285, Asset::Arrow1},
    {"Input_ForNot0", -1, 6045, 3585, Asset::Arrow0},
    {"Input_ForNot1", -1, 6045, 3585, Asset::Arrow1},
    {"Input_Y0", -1, 6045, 3960, Asset::Arrow0},
    {"Input_Y1", -1, 6030, 3960, Asset::Arrow1},
    {"And_Gate", -1, 7515, 3315, Asset::AndLarge},
    {"Or_Gate", -1, 7530, 3270, Asset::OrLarge},
    {"Not_Gate", -1, 7500, 3315, Asset::NotLarge},
    {"Output_0", -1, 9045, 3615, Asset::Arrow0},
    {"Output_1", -1, 9045, 3630, Asset::Arrow1},
});
// clang-format on

inline constexpr std::size_t PictureTotal =
    Stage1Icons.size() + 3 * RepeatedIcons.size() + ZoomPictures.size();

constexpr std::array<PictureSpec, PictureTotal> buildPictures()
{
    std::array<PictureSpec, PictureTotal> pictures{};
    std::size_t n = 0;
    for (const PictureSpec &p : Stage1Icons)
        pictures[n++] = p;
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.name, -1, r.left, r.top, r.asset};
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.stage3, r.stage3Index, r.left + Stage3ShiftX, r.top + Stage3ShiftY,
                         r.asset};
    for (const RepeatedIcon &r : RepeatedIcons)
        pictures[n++] = {r.stage4, 1, r.left + Stage4ShiftX, r.top + Stage4ShiftY, r.asset};
    for (const PictureSpec &p : ZoomPictures)
        pictures[n++] = p;
    return pictures;
}

} // namespace detail

/// The number of gate icons, one per gate; they come first in Pictures.
inline constexpr int GateIconCount = model::GateCount;
/// Position in Pictures of the first zoom-panel picture.
inline constexpr int FirstZoomPicture = GateIconCount;

/// Every picture box: the gate icons of stage 1, stage 2 (Picture5 to
/// Picture19), stage 3 (element 0 of Picture34 down to Picture20, with oR in
/// place of Picture24(0)) and stage 4 (element 1 of the same arrays), then the
/// eleven pictures of the zoom panel.
inline constexpr std::array<PictureSpec, detail::PictureTotal> Pictures = detail::buildPictures();

} // namespace layout
