#include "canvas_surface.h"

#include "fonts.h"
#include "form/main_form.h"
#include "form/text.h"
#include "layout/palette.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace web {

namespace {

using emscripten::val;

std::string cssColour(layout::Colour colour)
{
    const layout::Rgb c = layout::rgb(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// What a change of an element repaints: its own pixels and one more around
// them, since at a fractional ratio its edge pixels are shared with its
// neighbours.
layout::PixelRect repaintRect(const layout::PixelRect &area)
{
    return area.grownBy(1);
}

bool intersects(const layout::PixelRect &a, const layout::PixelRect &b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

layout::PixelRect united(const layout::PixelRect &a, const layout::PixelRect &b)
{
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

// The device pixels of a logical box, its edges rounded as a painter rounds
// the edges of a filled rectangle.
layout::PixelRect deviceRect(const layout::PixelRect &box, double ratio)
{
    const int left = layout::devicePixel(box.x, ratio);
    const int top = layout::devicePixel(box.y, ratio);
    return {left, top, layout::devicePixel(box.right(), ratio) - left,
            layout::devicePixel(box.bottom(), ratio) - top};
}

} // namespace

CanvasSurface::CanvasSurface(const form::MainForm &form, val canvas)
    : m_form(form)
    , m_canvas(std::move(canvas))
    , m_context(m_canvas.call<val>("getContext", std::string("2d"),
                                   [] {
                                       val options = val::object();
                                       options.set("alpha", false);
                                       return options;
                                   }()))
    , m_placements(layout::Labels.size())
{
}

void CanvasSurface::setRatio(double ratio)
{
    m_ratio = ratio;
    const layout::PixelRect client =
        layout::pixelRect(0, 0, layout::ClientWidth, layout::ClientHeight);
    m_canvas.set("width", layout::devicePixel(client.width, ratio));
    m_canvas.set("height", layout::devicePixel(client.height, ratio));
    // A new backing store forgets the context's state; captions are placed
    // anew for the new device pixels.
    std::fill(m_placements.begin(), m_placements.end(), std::nullopt);
    paintArea(client);
}

void CanvasSurface::repaint(const form::Changes &changes)
{
    if (m_ratio == 0)
        return; // the first setRatio() paints everything
    std::vector<layout::PixelRect> dirty;
    for (int label : changes.captions) {
        m_placements[std::size_t(label)].reset();
        dirty.push_back(repaintRect(layout::labelRect(label)));
    }
    for (int label : changes.colours)
        dirty.push_back(repaintRect(layout::labelRect(label)));
    for (int segment : changes.segments)
        dirty.push_back(repaintRect(layout::segmentRect(segment)));
    for (int shape : changes.shapes)
        dirty.push_back(repaintRect(layout::shapeRect(shape)));
    if (dirty.empty())
        return;
    std::sort(
        dirty.begin(), dirty.end(), [](const layout::PixelRect &a, const layout::PixelRect &b) {
            return std::tie(a.y, a.x, a.height, a.width) < std::tie(b.y, b.x, b.height, b.width);
        });
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    // A few areas are repainted each on its own; many, as when a replay
    // recolours most wires, as the one rectangle around them.
    constexpr std::size_t FewAreas = 64;
    if (dirty.size() > FewAreas) {
        layout::PixelRect bounds = dirty.front();
        for (const layout::PixelRect &area : dirty)
            bounds = united(bounds, area);
        dirty.assign(1, bounds);
    }
    for (const layout::PixelRect &area : dirty)
        paintArea(area);
}

void CanvasSurface::paintArea(const layout::PixelRect &area)
{
    val &c = m_context;
    c.call<void>("save");
    c.call<void>("setTransform", 1, 0, 0, 1, 0, 0);
    const layout::PixelRect device = deviceRect(area, m_ratio);
    c.call<void>("beginPath");
    c.call<void>("rect", device.x, device.y, device.width, device.height);
    c.call<void>("clip");
    fillDevice(device, layout::WindowBackground);
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        if (intersects(area, repaintRect(layout::labelRect(i))))
            paintLabel(i);
    for (int i = 0; i < int(layout::Segments.size()); ++i)
        if (intersects(area, repaintRect(layout::segmentRect(i))))
            paintSegment(i);
    for (int i = 0; i < int(layout::Shapes.size()); ++i)
        if (m_form.isShapeVisible(i) && intersects(area, repaintRect(layout::shapeRect(i))))
            paintShape(i);
    c.call<void>("restore");
}

void CanvasSurface::fillDevice(const layout::PixelRect &device, layout::Colour colour)
{
    m_context.set("fillStyle", cssColour(colour));
    m_context.call<void>("fillRect", device.x, device.y, device.width, device.height);
}

const CanvasSurface::Placement &CanvasSurface::placement(int label,
                                                         const layout::PixelRect &textArea)
{
    std::optional<Placement> &placed = m_placements[std::size_t(label)];
    if (placed)
        return *placed;
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    Placement p;
    p.text = form::utf8(m_form.caption(label));
    p.font = cssFont(spec.font);
    m_context.set("font", p.font);
    const val metrics = m_context.call<val>("measureText", p.text);
    const double width = metrics["width"].as<double>();
    const double ascent = metrics["fontBoundingBoxAscent"].as<double>();
    const double descent = metrics["fontBoundingBoxDescent"].as<double>();
    // Condensed, down to 80 %, when the caption would not fit its box: a
    // Thai family is wider than the design font, and a caption is better a
    // little narrower than cut.
    if (width > textArea.width && width > 0)
        p.condense = std::max(0.8, textArea.width / width);
    const double advance = width * p.condense;
    // Centred on the box's height by the font's line, so that a digit or a
    // "+" stays inside a box sized for the design font.
    p.x = spec.align == layout::Align::Centre
              ? std::round(textArea.x + (textArea.width - advance) / 2)
              : textArea.x;
    p.baseline = std::round(textArea.y + (textArea.height - ascent - descent) / 2 + ascent);
    placed = p;
    return *placed;
}

void CanvasSurface::paintLabel(int label)
{
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    const layout::PixelRect area = layout::labelRect(label);
    if (!spec.transparent)
        fillDevice(deviceRect(area, m_ratio), m_form.backColour(label));
    layout::PixelRect textArea = area;
    if (spec.border) {
        // A flat single-line border inside the box's own device pixels.
        const layout::DeviceFrame frame = layout::deviceFrame(area, m_ratio);
        for (const layout::PixelRect &edge : {frame.top, frame.bottom, frame.left, frame.right})
            fillDevice(edge, layout::WindowText);
        textArea = {area.x + 1, area.y + 1, area.width - 2, area.height - 2};
    }
    // A caption of blanks, as every bit box shows before its first bit, has
    // nothing to draw.
    const std::u16string &caption = m_form.caption(label);
    if (caption.find_first_not_of(u' ') == std::u16string::npos)
        return;
    const Placement &p = placement(label, textArea);
    val &c = m_context;
    c.call<void>("save");
    c.call<void>("setTransform", m_ratio, 0, 0, m_ratio, 0, 0);
    c.call<void>("beginPath");
    c.call<void>("rect", textArea.x, textArea.y, textArea.width, textArea.height);
    c.call<void>("clip");
    c.call<void>("translate", p.x, p.baseline);
    c.call<void>("scale", p.condense, 1);
    c.set("font", p.font);
    c.set("fillStyle", cssColour(m_form.foreColour(label)));
    c.call<void>("fillText", p.text, 0, 0);
    c.call<void>("restore");
}

void CanvasSurface::paintSegment(int segment)
{
    // Runs of whole pixels, never antialiased: every device pixel of a wire
    // has the wire's colour, on the slanted wires too.
    m_context.set("fillStyle", cssColour(m_form.segmentColour(segment)));
    for (const layout::PixelRect &run :
         layout::segmentPixels(layout::Segments[std::size_t(segment)])) {
        const layout::PixelRect device = layout::deviceRun(run, m_ratio);
        m_context.call<void>("fillRect", device.x, device.y, device.width, device.height);
    }
}

void CanvasSurface::paintShape(int shape)
{
    const layout::ShapeSpec &spec = layout::Shapes[std::size_t(shape)];
    const layout::PixelRect area = layout::shapeRect(shape);
    if (spec.kind == layout::ShapeKind::Rectangle) {
        // The border lies inside the box, whole device pixels thick.
        const int thickness = std::max(1, int(std::lround(spec.borderWidth * m_ratio)));
        const layout::PixelRect device = deviceRect(area, m_ratio);
        m_context.set("fillStyle", cssColour(spec.border));
        m_context.call<void>("fillRect", device.x, device.y, device.width, thickness);
        m_context.call<void>("fillRect", device.x, device.bottom() - thickness, device.width,
                             thickness);
        m_context.call<void>("fillRect", device.x, device.y, thickness, device.height);
        m_context.call<void>("fillRect", device.right() - thickness, device.y, thickness,
                             device.height);
        return;
    }
    // A ring: the ellipse inscribed in its box, the pen inside it.
    val &c = m_context;
    const double half = spec.borderWidth / 2.0;
    c.call<void>("save");
    c.call<void>("setTransform", m_ratio, 0, 0, m_ratio, 0, 0);
    c.set("strokeStyle", cssColour(spec.border));
    c.set("lineWidth", spec.borderWidth);
    c.call<void>("beginPath");
    c.call<void>("ellipse", area.x + area.width / 2.0, area.y + area.height / 2.0,
                 area.width / 2.0 - half, area.height / 2.0 - half, 0, 0, 2 * M_PI);
    c.call<void>("stroke");
    c.call<void>("restore");
}

} // namespace web
