/*
 * Turns form changes into rectangles to repaint, and rectangles into a display list built from the
 * form's current state and the layout tables. A change goes through apply, which drops the cached
 * placement of each changed caption and returns the areas; draw then takes areas and refills the
 * list. The cache is the only state kept between calls, and placement fills it on demand while
 * labels are drawn. Apply must therefore run between a caption's change and the next draw, or the
 * new text is drawn at the old text's position and scale.
 */
#include "scene/scene.h"

#include "form/main_form.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace scene {

namespace {

// Every font the surface draws captions in is one that the front-ends know.
static_assert(
    [] {
        // Evaluated at compile time, so a label entry with an unlisted font stops the build
        // instead of reaching a front-end.
        for (const layout::LabelSpec &spec : layout::Labels)
            if (layout::fontIndex(spec.font) < 0 ||
                layout::fontIndex(spec.font) >= int(layout::FontKinds.size()))
                return false;
        return true;
    }(),
    "a label's font is not one of layout::FontKinds");

// Strict comparisons: rectangles that only share an edge do not meet, so one ending at x = 10
// misses one starting there.
bool intersects(const layout::PixelRect &a, const layout::PixelRect &b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The smallest rectangle around both, gap included: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0,
// 30, 15}.
layout::PixelRect united(const layout::PixelRect &a, const layout::PixelRect &b)
{
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

// Whether @p area meets one of @p areas, whose bounding rectangle is
// @p bounds.
bool meets(const layout::PixelRect &area, std::span<const layout::PixelRect> areas,
           const layout::PixelRect &bounds)
{
    // A cheap rejection: what misses the bounds misses every area. Meeting the bounds proves
    // nothing, as they also cover the gaps between areas.
    if (!intersects(area, bounds))
        return false;
    return std::any_of(areas.begin(), areas.end(),
                       [&](const layout::PixelRect &a) { return intersects(area, a); });
}

} // namespace

std::vector<layout::PixelRect> repaintAreas(const form::Changes &changes)
{
    std::vector<layout::PixelRect> areas;
    areas.reserve(changes.captions.size() + changes.colours.size() + changes.segments.size() +
                  changes.shapes.size() + changes.pictures.size());
    for (int label : changes.captions)
        areas.push_back(repaintArea(layout::labelRect(label)));
    for (int label : changes.colours)
        areas.push_back(repaintArea(layout::labelRect(label)));
    for (int segment : changes.segments)
        areas.push_back(repaintArea(layout::segmentRect(segment)));
    // Visibility is not looked at: a shape that has just been hidden needs its pixels repainted
    // too, so that what lies beneath shows again.
    for (int shape : changes.shapes)
        areas.push_back(repaintArea(layout::shapeRect(shape)));
    for (int picture : changes.pictures)
        areas.push_back(repaintArea(layout::pictureRect(picture)));
    // The comparison uses all four fields, so equal rectangles become neighbours, which unique
    // needs. Duplicates arise, for example, when one label changes both caption and colour.
    std::sort(
        areas.begin(), areas.end(), [](const layout::PixelRect &a, const layout::PixelRect &b) {
            return std::tie(a.y, a.x, a.height, a.width) < std::tie(b.y, b.x, b.height, b.width);
        });
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    // Counted after duplicates are gone: 64 distinct areas stay separate, 65 become one rectangle.
    if (areas.size() > FewAreas) {
        layout::PixelRect bounds = areas.front();
        for (const layout::PixelRect &area : areas)
            bounds = united(bounds, area);
        areas.assign(1, bounds);
    }
    return areas;
}

int frameThickness(int width, double ratio)
{
    // A width of 1 gives 2 at ratio 1.5, since lround rounds halves away from zero; at ratio 0.4
    // it rounds to 0 and is raised to 1.
    return std::max(1, int(std::lround(width * ratio)));
}

// Keeps a reference to the form, which must outlive the scene. The cache has one empty slot per
// label and is never resized.
Scene::Scene(const form::MainForm &form)
    : m_form(form)
    , m_placements(layout::Labels.size())
{
}

std::vector<layout::PixelRect> Scene::apply(const form::Changes &changes)
{
    // Only caption changes empty a slot; a new colour moves no text.
    for (int label : changes.captions)
        m_placements[std::size_t(label)].reset();
    return repaintAreas(changes);
}

void Scene::forgetPlacements()
{
    std::fill(m_placements.begin(), m_placements.end(), std::nullopt);
}

// The returned reference points into the cache, so it holds only until apply or forgetPlacements
// empties that slot. A filled slot is returned without consulting the metrics, even if they differ
// from those that filled it.
const CaptionPlacement &Scene::placement(int label, TextMetrics &metrics)
{
    std::optional<CaptionPlacement> &placed = m_placements.at(std::size_t(label));
    if (!placed) {
        const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
        layout::PixelRect box = layout::labelRect(label);
        if (spec.border)
            box = box.grownBy(-1);
        placed = placeCaption(metrics, m_form.caption(label), spec.font, box, spec.align);
    }
    return *placed;
}

void Scene::draw(std::span<const layout::PixelRect> areas, double ratio, TextMetrics &metrics,
                 DisplayList &list)
{
    // Set before any label is drawn, because drawLabel takes its ratio from the list.
    list.ratio = ratio;
    list.deviceAreas.clear();
    list.items.clear();
    if (areas.empty())
        return;
    layout::PixelRect bounds = areas.front();
    // All backgrounds go in before the first element; areas may overlap, and a later background
    // would otherwise erase elements already drawn.
    for (const layout::PixelRect &area : areas) {
        bounds = united(bounds, area);
        const layout::PixelRect device = layout::deviceBox(area, ratio);
        list.deviceAreas.push_back(device);
        list.items.emplace_back(Fill{device, layout::WindowBackground});
    }
    // Table order is paint order, so a later label covers an earlier one. Elements are listed
    // whole even when only a corner meets an area; clipping to deviceAreas keeps them from
    // painting outside it.
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        if (meets(repaintArea(layout::labelRect(i)), areas, bounds))
            drawLabel(i, list, metrics);
    for (int i = 0; i < int(layout::Segments.size()); ++i) {
        if (!meets(repaintArea(layout::segmentRect(i)), areas, bounds))
            continue;
        // Runs of whole device pixels, never antialiased: every device pixel
        // of a wire has the wire's colour, on the slanted wires too.
        const layout::Colour colour = m_form.segmentColour(i);
        for (const layout::PixelRect &run :
             layout::segmentDevicePixels(layout::Segments[std::size_t(i)], ratio))
            list.items.emplace_back(Fill{run, colour});
    }
    for (int i = 0; i < int(layout::Shapes.size()); ++i) {
        if (!m_form.isShapeVisible(i) || !meets(repaintArea(layout::shapeRect(i)), areas, bounds))
            continue;
        const layout::ShapeSpec &spec = layout::Shapes[std::size_t(i)];
        const layout::PixelRect box = layout::shapeRect(i);
        if (spec.kind == layout::ShapeKind::Rectangle) {
            // The frame lies inside the box's own device pixels, whole device
            // pixels thick.
            const int t = frameThickness(spec.borderWidth, ratio);
            const layout::PixelRect d = layout::deviceBox(box, ratio);
            // Top, bottom, left, right. The corners are filled twice, which does not show in a
            // single colour.
            for (const layout::PixelRect &edge : {layout::PixelRect{d.x, d.y, d.width, t},
                                                  {d.x, d.bottom() - t, d.width, t},
                                                  {d.x, d.y, t, d.height},
                                                  {d.right() - t, d.y, t, d.height}})
                list.items.emplace_back(Fill{edge, spec.border});
            continue;
        }
        // The ellipse inscribed in the box, the pen inside it.
        const double half = spec.borderWidth / 2.0;
        // Half the pen is taken off each radius so that its outer edge touches the box: a box 20
        // wide with a pen of 2 at ratio 1.5 has radius 1.5 * (10 - 1) = 13.5, and half the pen,
        // 1.5, brings it to 15, half the scaled width.
        list.items.emplace_back(
            Ring{ratio * (box.x + box.width / 2.0), ratio * (box.y + box.height / 2.0),
                 ratio * (box.width / 2.0 - half), ratio * (box.height / 2.0 - half),
                 ratio * spec.borderWidth, spec.border});
    }
    // The picture boxes lie above everything else; a later one above an
    // earlier one.
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        if (m_form.isPictureVisible(i) && meets(repaintArea(layout::pictureRect(i)), areas, bounds))
            list.items.emplace_back(Picture{i, layout::pictureRect(i)});
}

void Scene::drawLabel(int label, DisplayList &list, TextMetrics &metrics)
{
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    const layout::PixelRect box = layout::labelRect(label);
    if (!spec.transparent)
        list.items.emplace_back(Fill{layout::deviceBox(box, list.ratio), m_form.backColour(label)});
    layout::PixelRect textBox = box;
    if (spec.border) {
        // A flat single-line border inside the box's own device pixels, in
        // the window-text colour.
        const layout::DeviceFrame frame = layout::deviceFrame(box, list.ratio);
        for (const layout::PixelRect &edge : {frame.top, frame.bottom, frame.left, frame.right})
            list.items.emplace_back(Fill{edge, layout::WindowText});
        // The same inset as in placement, so the text is clipped to the box it was placed in.
        textBox = box.grownBy(-1);
    }
    // A caption of blanks, as every bit box shows before its first bit, has
    // nothing to draw: no font need be made ready for it.
    const std::u16string &caption = m_form.caption(label);
    // An empty caption gives npos as well and returns here; fill and border are already in the
    // list.
    if (caption.find_first_not_of(u' ') == std::u16string::npos)
        return;
    const CaptionPlacement &placed = placement(label, metrics);
    list.items.emplace_back(Caption{label, caption, spec.font, m_form.foreColour(label), placed.x,
                                    placed.baseline, placed.condense, textBox});
}

} // namespace scene
