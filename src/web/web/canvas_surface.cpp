#include "web/canvas_surface.h"

#include "form/main_form.h"
#include "form/text.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"
#include "web/canvas_protocol.h"
#include "web/colours.h"
#include "web/fonts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <variant>

// The canvas is drawn by one call into the page's script for each repainted
// area: a list of records (web/canvas_protocol.h, whose constants canvas...
// the build writes into the script), so that a repaint costs one crossing
// from the program to the browser, not thousands. Colours and fonts go by
// their index in the lists the program gives once.

// clang-format off
// The canvas is opaque: the window background is painted everywhere. A
// picture is drawn from its asset's shapes (canvasPictures, which the build
// writes from its SVG file) once for each size of device pixels it is shown
// at, into a canvas of that size that each paint copies pixel for pixel, until
// the canvas is backed anew.
EM_JS(void, adderSimSetPalette, (const char *colours, const char *fonts, const char *assets), {
    const names = UTF8ToString(assets).split("\n");
    const drawn = new Map();
    const picture = (asset, width, height) => {
        const key = asset + " " + width + " " + height;
        let image = drawn.get(key);
        if (image)
            return image;
        const source = canvasPictures[names[asset]];
        if (!source)
            throw new Error("no drawing of the picture " + names[asset]);
        image = document.createElement("canvas");
        image.width = width;
        image.height = height;
        const g = image.getContext("2d");
        g.scale(width / source.width, height / source.height);
        // Each shape filled, then stroked, as SVG paints it.
        for (const shape of source.drawing) {
            const path = new Path2D(shape.d);
            if (shape.fill) {
                g.fillStyle = shape.fill;
                g.fill(path, shape.rule);
            }
            if (shape.stroke) {
                g.strokeStyle = shape.stroke;
                g.lineWidth = shape.width;
                g.lineJoin = shape.join;
                g.lineCap = shape.cap;
                g.miterLimit = shape.miter;
                g.stroke(path);
            }
        }
        drawn.set(key, image);
        return image;
    };
    Module.adderSimPalette = {colours: UTF8ToString(colours).split("\n"),
                              fonts: UTF8ToString(fonts).split("\n"),
                              picture: picture,
                              forgetPictures: () => drawn.clear(),
                              context: document.getElementById("surface")
                                           .getContext("2d", {alpha: false})};
});

// The canvas is backed at other device pixels: the pictures drawn for the
// old are not kept.
EM_JS(void, adderSimForgetPictures, (), {
    Module.adderSimPalette.forgetPictures();
});

// Measures a caption: its advance, and the ascent and descent of the font's
// line, into out.
EM_JS(void, adderSimMeasure, (int font, const char *text, double *out), {
    const c = Module.adderSimPalette.context;
    c.font = Module.adderSimPalette.fonts[font];
    const m = c.measureText(UTF8ToString(text));
    HEAPF64[(out >> 3) + canvasMeasureAdvance] = m.width;
    HEAPF64[(out >> 3) + canvasMeasureAscent] = m.fontBoundingBoxAscent;
    HEAPF64[(out >> 3) + canvasMeasureDescent] = m.fontBoundingBoxDescent;
});

// Draws the records of one area, clipped to it: fills of device pixels,
// captions (their transform and their clip in device pixels), rings, and
// pictures, each filling its box of device pixels.
EM_JS(void, adderSimDraw, (const double *commands, int count), {
    const palette = Module.adderSimPalette;
    const c = palette.context;
    const size = canvasRecordSize;
    const d = HEAPF64.subarray(commands >> 3, (commands >> 3) + count * size);
    const fontMask = (1 << canvasFontBits) - 1;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(d[canvasRectX], d[canvasRectY], d[canvasRectWidth], d[canvasRectHeight]);
    c.clip();
    // The font and the colour are set only when they change, outside each
    // caption's own state, which keeps only its clip and transform.
    let fill = -1, font = -1;
    for (let i = size; i < count * size; i += size) {
        const kind = d[i];
        if (kind === canvasFillKind) {
            if (d[i + canvasFillColour] !== fill) {
                fill = d[i + canvasFillColour];
                c.fillStyle = palette.colours[fill];
            }
            c.fillRect(d[i + canvasRectX], d[i + canvasRectY], d[i + canvasRectWidth],
                       d[i + canvasRectHeight]);
        } else if (kind === canvasTextKind) {
            const textFont = d[i + canvasTextFontColour] & fontMask;
            const textColour = d[i + canvasTextFontColour] >> canvasFontBits;
            if (textFont !== font) {
                font = textFont;
                c.font = palette.fonts[font];
            }
            if (textColour !== fill) {
                fill = textColour;
                c.fillStyle = palette.colours[fill];
            }
            c.save();
            c.beginPath();
            c.rect(d[i + canvasTextClipX], d[i + canvasTextClipY], d[i + canvasTextClipWidth],
                   d[i + canvasTextClipHeight]);
            c.clip();
            c.setTransform(d[i + canvasTextScaleX], 0, 0, d[i + canvasTextScaleY],
                           d[i + canvasTextOriginX], d[i + canvasTextOriginY]);
            c.fillText(UTF8ToString(d[i + canvasTextAddress]), 0, 0);
            c.restore();
        } else if (kind === canvasRingKind) {
            c.strokeStyle = palette.colours[d[i + canvasRingColour]];
            c.lineWidth = d[i + canvasRingPen];
            c.beginPath();
            c.ellipse(d[i + canvasRingCentreX], d[i + canvasRingCentreY], d[i + canvasRingRadiusX],
                      d[i + canvasRingRadiusY], 0, 0, 2 * Math.PI);
            c.stroke();
        } else if (kind === canvasPictureKind) {
            c.drawImage(palette.picture(d[i + canvasPictureAsset], d[i + canvasRectWidth],
                                        d[i + canvasRectHeight]),
                        d[i + canvasRectX], d[i + canvasRectY]);
        }
    }
    c.restore();
});
// clang-format on

namespace web {

using emscripten::val;

void CanvasSurface::Metrics::measure(std::u16string_view text, layout::FontKind kind)
{
    if (m_font == layout::fontIndex(kind) && m_text == text)
        return;
    m_text = text;
    m_font = layout::fontIndex(kind);
    adderSimMeasure(m_font, form::utf8(text).c_str(), m_measured);
}

double CanvasSurface::Metrics::advance(std::u16string_view text, layout::FontKind kind,
                                       double condense)
{
    measure(text, kind);
    // Drawn condensed by the canvas's transform: the advance shrinks with it.
    return m_measured[canvas::MeasureAdvance] * condense;
}

double CanvasSurface::Metrics::ascent(layout::FontKind kind, double)
{
    if (m_font != layout::fontIndex(kind))
        measure(u"", kind);
    return m_measured[canvas::MeasureAscent];
}

double CanvasSurface::Metrics::descent(layout::FontKind kind, double)
{
    if (m_font != layout::fontIndex(kind))
        measure(u"", kind);
    return m_measured[canvas::MeasureDescent];
}

CanvasSurface::CanvasSurface(const form::MainForm &form, val canvas)
    : m_canvas(std::move(canvas))
    , m_scene(form)
    , m_texts(layout::Labels.size())
    , m_textKnown(layout::Labels.size())
{
    std::string colours, fonts, assets;
    for (layout::Colour colour : layout::Palette)
        colours += cssColour(colour) + '\n';
    for (layout::FontKind kind : layout::FontKinds)
        fonts += cssFont(kind) + '\n';
    for (const layout::AssetSpec &asset : layout::Assets)
        assets += std::string(asset.name) + '\n';
    adderSimSetPalette(colours.c_str(), fonts.c_str(), assets.c_str());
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
    // Captions are placed anew for the new device pixels, and pictures drawn
    // anew at them.
    m_scene.forgetPlacements();
    adderSimForgetPictures();
    // A device row or column past the client area's last one, as a box that
    // the browser rounded up can have, shows the window background too.
    m_commands.clear();
    add({canvas::ClipKind, 0, 0, double(width), double(height)});
    fillDevice({0, 0, width, height}, layout::WindowBackground);
    draw();
    paintArea(layout::pixelRect(0, 0, layout::ClientWidth, layout::ClientHeight));
}

void CanvasSurface::repaint(const form::Changes &changes)
{
    for (int label : changes.captions)
        m_textKnown[std::size_t(label)] = false;
    const std::vector<layout::PixelRect> areas = m_scene.apply(changes);
    if (m_ratio == 0)
        return; // the first setRatio() paints everything
    for (const layout::PixelRect &area : areas)
        paintArea(area);
}

void CanvasSurface::add(std::initializer_list<double> command)
{
    const std::size_t at = m_commands.size();
    m_commands.resize(at + canvas::RecordSize, 0);
    std::copy(command.begin(), command.end(), m_commands.begin() + std::ptrdiff_t(at));
}

void CanvasSurface::fillDevice(const layout::PixelRect &device, layout::Colour colour)
{
    add({canvas::FillKind, double(device.x), double(device.y), double(device.width),
         double(device.height), double(layout::paletteIndex(colour))});
}

void CanvasSurface::draw()
{
    adderSimDraw(m_commands.data(), int(m_commands.size() / canvas::RecordSize));
    m_commands.clear();
}

void CanvasSurface::paintArea(const layout::PixelRect &area)
{
    m_scene.draw(std::span(&area, 1), m_ratio, m_metrics, m_list);
    // The first record is the clip: the canvas does not clip by itself.
    const layout::PixelRect &clip = m_list.deviceAreas.front();
    m_commands.clear();
    add({canvas::ClipKind, double(clip.x), double(clip.y), double(clip.width),
         double(clip.height)});
    const double r = m_ratio;
    for (const scene::Item &item : m_list.items) {
        if (const auto *fill = std::get_if<scene::Fill>(&item)) {
            fillDevice(fill->device, fill->colour);
        } else if (const auto *caption = std::get_if<scene::Caption>(&item)) {
            std::string &text = m_texts[std::size_t(caption->label)];
            if (!m_textKnown[std::size_t(caption->label)]) {
                text = form::utf8(caption->text);
                m_textKnown[std::size_t(caption->label)] = true;
            }
            // The caption at its baseline, condensed, clipped to its box.
            const layout::PixelRect &box = caption->clip;
            add({canvas::TextKind, double(canvas::fontColour(caption->font, caption->colour)),
                 double(reinterpret_cast<std::uintptr_t>(text.c_str())), r * caption->condense, r,
                 r * caption->x, r * caption->baseline, r * box.x, r * box.y, r * box.width,
                 r * box.height});
        } else if (const auto *ring = std::get_if<scene::Ring>(&item)) {
            add({canvas::RingKind, ring->centreX, ring->centreY, ring->radiusX, ring->radiusY,
                 ring->pen, double(layout::paletteIndex(ring->colour))});
        } else if (const auto *picture = std::get_if<scene::Picture>(&item)) {
            // The picture fills its box's device pixels, which an image there
            // would cover: at a fractional ratio a little more or less than
            // its logical size times the ratio.
            const layout::PixelRect device = layout::deviceBox(picture->box, r);
            add({canvas::PictureKind, double(device.x), double(device.y), double(device.width),
                 double(device.height),
                 double(int(layout::Pictures[std::size_t(picture->picture)].asset))});
        }
    }
    draw();
}

} // namespace web
