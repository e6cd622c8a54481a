#pragma once

// The drawing protocol between the page's program and its script: what one
// call into the script hands over to draw an area of the canvas. Written
// once, here: the build writes the script's constants from this list
// (canvas_protocol_script.cpp), so that the two cannot disagree.
//
// An area is a list of records of RecordSize numbers each. The first is the
// clip, in device pixels; then fills of device pixels, captions, rings and
// pictures in paint order. A colour, a font or a picture goes by its position
// in layout::Palette, layout::FontKinds or layout::Assets, whose CSS or name
// the script is given once; a caption's font and colour share one number, the
// font in its low FontBits bits.
//
// X(name, value): the script knows each as the constant canvasName.
#define ADDER_SIM_CANVAS_PROTOCOL(X)                                                               \
    X(RecordSize, 12)                                                                              \
    /* the kind of a record, its first number */                                                   \
    X(ClipKind, -1)                                                                                \
    X(FillKind, 0)                                                                                 \
    X(TextKind, 1)                                                                                 \
    X(RingKind, 2)                                                                                 \
    X(PictureKind, 3)                                                                              \
    /* a clip or a fill: a rectangle of device pixels; a fill's colour */                          \
    X(RectX, 1)                                                                                    \
    X(RectY, 2)                                                                                    \
    X(RectWidth, 3)                                                                                \
    X(RectHeight, 4)                                                                               \
    X(FillColour, 5)                                                                               \
    /* a caption: its font and colour, its UTF-8 text's address, the scale and the origin */       \
    /* of its baseline, its clip, all in device pixels */                                          \
    X(TextFontColour, 1)                                                                           \
    X(TextAddress, 2)                                                                              \
    X(TextScaleX, 3)                                                                               \
    X(TextScaleY, 4)                                                                               \
    X(TextOriginX, 5)                                                                              \
    X(TextOriginY, 6)                                                                              \
    X(TextClipX, 7)                                                                                \
    X(TextClipY, 8)                                                                                \
    X(TextClipWidth, 9)                                                                            \
    X(TextClipHeight, 10)                                                                          \
    /* a ring: its centre, its radii, its pen's width, its colour */                               \
    X(RingCentreX, 1)                                                                              \
    X(RingCentreY, 2)                                                                              \
    X(RingRadiusX, 3)                                                                              \
    X(RingRadiusY, 4)                                                                              \
    X(RingPen, 5)                                                                                  \
    X(RingColour, 6)                                                                               \
    /* a picture: its box of device pixels (RectX to RectHeight), its asset */                     \
    X(PictureAsset, 5)                                                                             \
    /* how a caption's font and colour share a number */                                           \
    X(FontBits, 8)                                                                                 \
    /* what a measure of a text gives back: its advance and its font's ascent and descent */       \
    X(MeasureAdvance, 0)                                                                           \
    X(MeasureAscent, 1)                                                                            \
    X(MeasureDescent, 2)                                                                           \
    X(MeasureSize, 3)

#include "layout/types.h"

namespace web::canvas {

#define ADDER_SIM_CANVAS_CONSTANT(name, value) inline constexpr int name = value;
ADDER_SIM_CANVAS_PROTOCOL(ADDER_SIM_CANVAS_CONSTANT)
#undef ADDER_SIM_CANVAS_CONSTANT

static_assert(FillColour < RecordSize && TextClipHeight < RecordSize && RingColour < RecordSize &&
                  PictureAsset < RecordSize,
              "a record's numbers fit its size");
static_assert(layout::FontKinds.size() <= 1u << FontBits, "a font's index fits its bits");

/// A caption's font and colour as one number.
constexpr int fontColour(layout::FontKind font, layout::Colour colour)
{
    return layout::fontIndex(font) | layout::paletteIndex(colour) << FontBits;
}

} // namespace web::canvas
