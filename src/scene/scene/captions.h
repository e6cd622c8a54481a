#pragma once

// One line of caption text placed in its box: condensed when it is too wide,
// centred on the box's height, left-aligned or centred across it. The text is
// measured by the front-end, which alone knows its fonts.

#include "layout/types.h"

#include <string_view>

namespace scene {

/// A caption is condensed no further than this: a Thai family is wider than
/// the design font, and a caption is better a little narrower than cut, but
/// not so narrow that it is hard to read.
inline constexpr double MinimumCondense = 0.8;

/// The horizontal scale at which a text @p advance wide fits @p width: 1 when
/// it fits, otherwise the width over the advance, but no less than
/// MinimumCondense.
constexpr double condenseToFit(double advance, double width)
{
    if (advance <= width || advance <= 0)
        return 1;
    const double condense = width / advance;
    return condense < MinimumCondense ? MinimumCondense : condense;
}

/// What a front-end measures of a text in one of its fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    /// The advance of @p text in the font of @p kind, condensed horizontally
    /// by @p condense (1: as designed), in logical pixels.
    virtual double advance(std::u16string_view text, layout::FontKind kind, double condense) = 0;
    /// The ascent and the descent of the line of the font of @p kind,
    /// condensed by @p condense.
    virtual double ascent(layout::FontKind kind, double condense) = 0;
    virtual double descent(layout::FontKind kind, double condense) = 0;
    /// The condense the front-end draws when asked for @p condense: a toolkit
    /// that condenses in steps gives the step at or below it.
    virtual double drawnCondense(double condense) const { return condense; }
};

/// Where a caption is drawn: the start of its baseline and its horizontal
/// scale, in logical pixels.
struct CaptionPlacement {
    double x = 0, baseline = 0;
    double condense = 1;
    constexpr bool operator==(const CaptionPlacement &) const = default;
};

/// Places @p text in the font of @p kind as one line in @p box: condensed to
/// its width (see condenseToFit), centred on its height by the font's line
/// (so that a digit or a "+" stays inside a box sized for the design font),
/// and at its left edge or centred across it; the start and the baseline
/// rounded to whole pixels. The text is measured once more only when it was
/// condensed and is centred.
CaptionPlacement placeCaption(TextMetrics &metrics, std::u16string_view text, layout::FontKind kind,
                              const layout::PixelRect &box, layout::Align align);

} // namespace scene
