#pragma once

#include "scene/captions.h"
#include "scene/display_list.h"

#include "layout/types.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace scene {

/// What a change of an element with the pixels @p area repaints: its own
/// pixels and one more around them, since at a fractional device pixel ratio
/// its edge pixels are shared with its neighbours.
constexpr layout::PixelRect repaintArea(const layout::PixelRect &area)
{
    return area.grownBy(1);
}

/// Up to this many areas repaint each on its own; more, as when a replay
/// recolours most wires, as the one rectangle around them, which costs far
/// less to merge than a region of hundreds of pieces.
inline constexpr std::size_t FewAreas = 64;

/// The areas, in logical pixels, that @p changes repaint: each changed
/// element's repaint area, sorted top to bottom and left to right, each
/// once; more than FewAreas as their bounding rectangle.
std::vector<layout::PixelRect> repaintAreas(const form::Changes &changes);

/// How many device pixels thick a frame @p width logical pixels wide is at
/// device pixel ratio @p ratio: whole device pixels, at least one.
int frameThickness(int width, double ratio);

/// The window's surface as a front-end draws it: from the form's state, what
/// a change repaints and what to draw there, back to front: the window
/// background, the labels by layer (the back colour unless transparent, the
/// border, the caption unless it is blank), the wire segments, the shown
/// rings and frames, then the shown picture boxes. Each caption is placed
/// once after it changes.
class Scene {
public:
    explicit Scene(const form::MainForm &form);

    /// The areas that @p changes repaint (see repaintAreas); the captions it
    /// lists are placed anew when next drawn.
    std::vector<layout::PixelRect> apply(const form::Changes &changes);
    /// Places every caption anew when next drawn: the front-end's fonts
    /// changed.
    void forgetPlacements();

    /// Into @p list, what to draw in @p areas (logical pixels) at device
    /// pixel ratio @p ratio: every element whose repaint area meets one of
    /// them, once, in paint order. Captions not placed yet are measured
    /// with @p metrics.
    void draw(std::span<const layout::PixelRect> areas, double ratio, TextMetrics &metrics,
              DisplayList &list);

    /// Where the caption of @p label is placed, measured with @p metrics if
    /// it is not yet.
    const CaptionPlacement &placement(int label, TextMetrics &metrics);

private:
    void drawLabel(int label, DisplayList &list, TextMetrics &metrics);

    const form::MainForm &m_form;
    std::vector<std::optional<CaptionPlacement>> m_placements;
};

} // namespace scene
