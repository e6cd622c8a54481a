#pragma once

// The pictures the window and the credits box show, with their sizes in
// pixels; cmake/Pictures.cmake lists their SVG sources in the same order.

#include "layout/types.h"

#include <array>
#include <cstddef>

namespace layout {

/// The ten picture assets in the order of the Asset enum, with their sizes in
/// pixels; a picture box takes the size of its asset.
// clang-format off
inline constexpr auto Assets = std::to_array<AssetSpec>({
    {Asset::AndIcon, "and_icon", 15, 13},
    {Asset::OrIcon, "or_icon", 15, 14},
    {Asset::NotIcon, "not_icon", 17, 13},
    {Asset::AndLarge, "and_large", 104, 88},
    {Asset::OrLarge, "or_large", 106, 94},
    {Asset::NotLarge, "not_large", 110, 91},
    {Asset::Arrow0, "arrow_0", 99, 45},
    {Asset::Arrow1, "arrow_1", 100, 46},
    {Asset::WindowIcon, "window_icon", 32, 32},
    {Asset::CreditsPhoto, "credits_photo", 106, 121},
});
// clang-format on

/// The name and pixel size of an asset.
constexpr const AssetSpec &assetSpec(Asset asset)
{
    return Assets[std::size_t(asset)];
}

} // namespace layout
