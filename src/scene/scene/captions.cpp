#include "scene/captions.h"

#include <cmath>

namespace scene {

CaptionPlacement placeCaption(TextMetrics &metrics, std::u16string_view text, layout::FontKind kind,
                              const layout::PixelRect &box, layout::Align align)
{
    CaptionPlacement placed;
    const double natural = metrics.advance(text, kind, 1);
    const double wanted = condenseToFit(natural, box.width);
    if (wanted < 1)
        placed.condense = metrics.drawnCondense(wanted);
    if (align == layout::Align::Centre) {
        // Measured again only in a condensed font: the same text in the same
        // font has the same advance.
        const double advance =
            placed.condense < 1 ? metrics.advance(text, kind, placed.condense) : natural;
        placed.x = std::round(box.x + (box.width - advance) / 2);
    } else {
        placed.x = box.x;
    }
    const double ascent = metrics.ascent(kind, placed.condense);
    const double descent = metrics.descent(kind, placed.condense);
    placed.baseline = std::round(box.y + (box.height - ascent - descent) / 2 + ascent);
    return placed;
}

} // namespace scene
