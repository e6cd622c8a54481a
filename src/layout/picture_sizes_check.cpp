// Fails the build when the table of assets and the pictures' SVG sources disagree: the
// same pictures in the same order, each SVG as wide and as high as its row.

#include "layout/tables.h"

#include <cstddef>
#include <string_view>

namespace {

struct SvgSize {
    std::string_view name;
    int width, height;
};

constexpr SvgSize SvgSizes[] = {
#include "layout/picture_sizes.inc"
};

constexpr bool sameAsTheTable()
{
    if (std::size(SvgSizes) != layout::Assets.size())
        return false;
    for (std::size_t i = 0; i < layout::Assets.size(); ++i) {
        const layout::AssetSpec &row = layout::Assets[i];
        if (SvgSizes[i].name != row.name || SvgSizes[i].width != row.width ||
            SvgSizes[i].height != row.height)
            return false;
    }
    return true;
}

static_assert(sameAsTheTable(),
              "an SVG in assets/ is not the picture its row of layout::Assets gives "
              "(name, order, width or height)");

} // namespace
