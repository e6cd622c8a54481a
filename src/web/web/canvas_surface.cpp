#include "web/canvas_surface.h"

#include "form/main_form.h"
#include "form/text.h"
#include "layout/palette.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"
#include "web/fonts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>

// The canvas is drawn by one call into the page's script for each repainted
// area: a list of commands, each twelve numbers, so that a repaint costs one
// crossing from the program to the browser, not thousands. Colours and fonts
// go by their index in the lists the program gives once.
namespace {
enum Command { Fill = 0, Text = 1, Ring = 2 };
constexpr int CommandSize = 12;
} // namespace

// clang-format off
// The canvas is opaque: the window background is painted everywhere.
EM_JS(void, adderSimSetPalette, (const char *colours, const char *fonts), {
    Module.adderSimPalette = {colours: UTF8ToString(colours).split("\n"),
                              fonts: UTF8ToString(fonts).split("\n"),
                              context: document.getElementById("surface")
                                           .getContext("2d", {alpha: false})};
});

// Measures a caption: its advance, and the ascent and descent of the font's
// line, into out[0..2].
EM_JS(void, adderSimMeasure, (int font, const char *text, double *out), {
    const c = Module.adderSimPalette.context;
    c.font = Module.adderSimPalette.fonts[font];
    const m = c.measureText(UTF8ToString(text));
    HEAPF64[(out >> 3)] = m.width;
    HEAPF64[(out >> 3) + 1] = m.fontBoundingBoxAscent;
    HEAPF64[(out >> 3) + 2] = m.fontBoundingBoxDescent;
});

// Draws the commands of one area, clipped to it: fills of device pixels,
// captions (their transform and their clip in device pixels), rings.
EM_JS(void, adderSimDraw, (const double *commands, int count), {
    const palette = Module.adderSimPalette;
    const c = palette.context;
    const d = HEAPF64.subarray(commands >> 3, (commands >> 3) + count * 12);
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(d[1], d[2], d[3], d[4]);
    c.clip();
    let fill = -1;
    for (let i = 12; i < count * 12; i += 12) {
        const kind = d[i];
        if (kind === 0) {
            if (d[i + 5] !== fill) {
                fill = d[i + 5];
                c.fillStyle = palette.colours[fill];
            }
            c.fillRect(d[i + 1], d[i + 2], d[i + 3], d[i + 4]);
        } else if (kind === 1) {
            c.save();
            c.beginPath();
            c.rect(d[i + 7], d[i + 8], d[i + 9], d[i + 10]);
            c.clip();
            c.setTransform(d[i + 3], 0, 0, d[i + 4], d[i + 5], d[i + 6]);
            c.font = palette.fonts[d[i + 1] & 0xff];
            c.fillStyle = palette.colours[d[i + 1] >> 8];
            c.fillText(UTF8ToString(d[i + 2]), 0, 0);
            c.restore();
            fill = -1;
        } else {
            c.strokeStyle = palette.colours[d[i + 6]];
            c.lineWidth = d[i + 5];
            c.beginPath();
            c.ellipse(d[i + 1], d[i + 2], d[i + 3], d[i + 4], 0, 0, 2 * Math.PI);
            c.stroke();
        }
    }
    c.restore();
});
// clang-format on

namespace web {

namespace {

using emscripten::val;

// The colours and fonts of the tables, by index.
constexpr std::array<layout::Colour, 8> Colours{
    layout::WindowBackground, layout::WindowText, layout::Red,    layout::White, layout::Green,
    layout::LightGrey,        layout::DarkPurple, layout::Magenta};
constexpr std::array<layout::FontKind, 6> Fonts{
    layout::FontKind::Default, layout::FontKind::Edit,      layout::FontKind::Regular12,
    layout::FontKind::Bold12,  layout::FontKind::Regular14, layout::FontKind::Regular18};

int colourIndex(layout::Colour colour)
{
    const auto at = std::find(Colours.begin(), Colours.end(), colour);
    return at == Colours.end() ? 0 : int(at - Colours.begin());
}

int fontIndex(layout::FontKind kind)
{
    return int(std::find(Fonts.begin(), Fonts.end(), kind) - Fonts.begin());
}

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

} // namespace

CanvasSurface::CanvasSurface(const form::MainForm &form, val canvas)
    : m_form(form)
    , m_canvas(std::move(canvas))
    , m_placements(layout::Labels.size())
{
    std::string colours, fonts;
    for (layout::Colour colour : Colours)
        colours += cssColour(colour) + '\n';
    for (layout::FontKind kind : Fonts)
        fonts += cssFont(kind) + '\n';
    adderSimSetPalette(colours.c_str(), fonts.c_str());
}

void CanvasSurface::setRatio(double ratio)
{
    const layout::PixelRect client =
        layout::pixelRect(0, 0, layout::ClientWidth, layout::ClientHeight);
    back(layout::devicePixel(client.width, ratio), layout::devicePixel(client.height, ratio),
         ratio);
}

void CanvasSurface::setDeviceSize(int width, int height)
{
    if (width <= 0 || height <= 0 || (width == m_width && height == m_height))
        return;
    // As many device pixels across as the box has, so that the browser shows
    // the backing store pixel for pixel.
    back(width, height, double(width) / layout::toPixels(layout::ClientWidth));
}

void CanvasSurface::back(int width, int height, double ratio)
{
    m_ratio = ratio;
    m_width = width;
    m_height = height;
    m_canvas.set("width", width);
    m_canvas.set("height", height);
    // Captions are placed anew for the new device pixels.
    std::fill(m_placements.begin(), m_placements.end(), std::nullopt);
    // A device row or column past the client area's last one, as a box that
    // the browser rounded up can have, shows the window background too.
    add({-1, 0, 0, double(width), double(height)});
    fillDevice({0, 0, width, height}, layout::WindowBackground);
    adderSimDraw(m_commands.data(), int(m_commands.size() / CommandSize));
    m_commands.clear();
    paintArea(layout::pixelRect(0, 0, layout::ClientWidth, layout::ClientHeight));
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

void CanvasSurface::add(std::initializer_list<double> command)
{
    const std::size_t at = m_commands.size();
    m_commands.resize(at + CommandSize, 0);
    std::copy(command.begin(), command.end(), m_commands.begin() + std::ptrdiff_t(at));
}

void CanvasSurface::paintArea(const layout::PixelRect &area)
{
    m_commands.clear();
    const layout::PixelRect device = layout::deviceBox(area, m_ratio);
    // The first command is the clip; the background under it all.
    add({-1, double(device.x), double(device.y), double(device.width), double(device.height)});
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
    adderSimDraw(m_commands.data(), int(m_commands.size() / CommandSize));
}

void CanvasSurface::fillDevice(const layout::PixelRect &device, layout::Colour colour)
{
    add({Fill, double(device.x), double(device.y), double(device.width), double(device.height),
         double(colourIndex(colour))});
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
    p.font = fontIndex(spec.font);
    double metrics[3] = {};
    adderSimMeasure(p.font, p.text.c_str(), metrics);
    const double width = metrics[0], ascent = metrics[1], descent = metrics[2];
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
        fillDevice(layout::deviceBox(area, m_ratio), m_form.backColour(label));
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
    // The caption at its baseline, condensed, clipped to its box.
    add({Text, double(p.font | colourIndex(m_form.foreColour(label)) << 8),
         double(reinterpret_cast<std::uintptr_t>(p.text.c_str())), m_ratio * p.condense, m_ratio,
         m_ratio * p.x, m_ratio * p.baseline, m_ratio * textArea.x, m_ratio * textArea.y,
         m_ratio * textArea.width, m_ratio * textArea.height});
}

void CanvasSurface::paintSegment(int segment)
{
    // Runs of whole pixels, never antialiased: every device pixel of a wire
    // has the wire's colour, on the slanted wires too.
    const layout::Colour colour = m_form.segmentColour(segment);
    for (const layout::PixelRect &run :
         layout::segmentDevicePixels(layout::Segments[std::size_t(segment)], m_ratio))
        fillDevice(run, colour);
}

void CanvasSurface::paintShape(int shape)
{
    const layout::ShapeSpec &spec = layout::Shapes[std::size_t(shape)];
    const layout::PixelRect area = layout::shapeRect(shape);
    if (spec.kind == layout::ShapeKind::Rectangle) {
        // The border lies inside the box, whole device pixels thick.
        const int thickness = std::max(1, int(std::lround(spec.borderWidth * m_ratio)));
        const layout::PixelRect d = layout::deviceBox(area, m_ratio);
        fillDevice({d.x, d.y, d.width, thickness}, spec.border);
        fillDevice({d.x, d.bottom() - thickness, d.width, thickness}, spec.border);
        fillDevice({d.x, d.y, thickness, d.height}, spec.border);
        fillDevice({d.right() - thickness, d.y, thickness, d.height}, spec.border);
        return;
    }
    // A ring: the ellipse inscribed in its box, the pen inside it.
    const double half = spec.borderWidth / 2.0;
    add({Ring, m_ratio * (area.x + area.width / 2.0), m_ratio * (area.y + area.height / 2.0),
         m_ratio * (area.width / 2.0 - half), m_ratio * (area.height / 2.0 - half),
         m_ratio * spec.borderWidth, double(colourIndex(spec.border))});
}

} // namespace web
