#pragma once

// The logical pixels of every wire segment, as runs of whole pixels. Every
// front-end fills exactly these pixels in the wire's colour: a wire is one
// logical pixel wide, never antialiased, so that "red means 1" holds for
// every pixel of it, the diagonals included, at any device pixel ratio.

#include "layout/tables.h"
#include "layout/types.h"

#include <array>

namespace layout {

/// At most this many runs make one segment (a diagonal of n pixels makes n).
inline constexpr int MaxRunsPerSegment = 16;

/// The pixels of one segment: @c count runs, each a row or a column of
/// whole logical pixels.
struct SegmentPixels {
    std::array<PixelRect, MaxRunsPerSegment> runs{};
    int count = 0;

    constexpr const PixelRect *begin() const { return runs.data(); }
    constexpr const PixelRect *end() const { return runs.data() + count; }
};

namespace detail {

/// @p numerator / @p denominator (> 0) rounded half away from zero.
constexpr int roundedQuotient(int numerator, int denominator)
{
    return numerator >= 0 ? (2 * numerator + denominator) / (2 * denominator)
                          : -((-2 * numerator + denominator) / (2 * denominator));
}

} // namespace detail

/// The pixels of segment @p s: both end pixels and a one-pixel line between
/// them. A horizontal or vertical segment is one run; a slanted one is a
/// run for each step across its shorter extent (a 45-degree one, a run of
/// one pixel for each pixel).
constexpr SegmentPixels segmentPixels(const SegmentSpec &s)
{
    const int x1 = toPixels(s.x1), y1 = toPixels(s.y1);
    const int x2 = toPixels(s.x2), y2 = toPixels(s.y2);
    const int dx = x2 - x1, dy = y2 - y1;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    SegmentPixels pixels;
    // Walk the longer extent pixel by pixel; the other coordinate follows
    // the ideal line, rounded. Pixels that share it form one run.
    const bool steep = ady > adx;
    const int length = steep ? ady : adx;
    for (int i = 0; i <= length; ++i) {
        const int major = i;
        const int along = steep ? (dy < 0 ? -major : major) : (dx < 0 ? -major : major);
        const int across =
            length == 0 ? 0 : detail::roundedQuotient(major * (steep ? dx : dy), length);
        const int x = steep ? x1 + across : x1 + along;
        const int y = steep ? y1 + along : y1 + across;
        PixelRect *last = pixels.count > 0 ? &pixels.runs[std::size_t(pixels.count - 1)] : nullptr;
        const bool extends = last && (steep ? last->x == x : last->y == y);
        if (extends) {
            // Grow the run by the new pixel, whichever way the line goes.
            if (steep) {
                const int top = y < last->y ? y : last->y;
                last->height = (y < last->y ? last->bottom() : y + 1) - top;
                last->y = top;
            } else {
                const int left = x < last->x ? x : last->x;
                last->width = (x < last->x ? last->right() : x + 1) - left;
                last->x = left;
            }
        } else if (pixels.count < MaxRunsPerSegment) {
            pixels.runs[std::size_t(pixels.count++)] = {x, y, 1, 1};
        }
    }
    return pixels;
}

/// The smallest rectangle that holds every pixel of segment @p segment.
constexpr PixelRect segmentRect(int segment)
{
    const SegmentSpec &s = Segments[std::size_t(segment)];
    const int x1 = toPixels(s.x1), y1 = toPixels(s.y1);
    const int x2 = toPixels(s.x2), y2 = toPixels(s.y2);
    const int left = x1 < x2 ? x1 : x2, top = y1 < y2 ? y1 : y2;
    return {left, top, (x1 < x2 ? x2 - x1 : x1 - x2) + 1, (y1 < y2 ? y2 - y1 : y1 - y2) + 1};
}

/// How many device pixels thick a line one logical pixel wide is drawn at
/// device pixel ratio @p ratio: the ratio rounded, everywhere, so that at a
/// fractional ratio the lines of one diagram are all of one weight.
constexpr int lineThickness(double ratio)
{
    const int rounded = int(ratio + 0.5);
    return rounded < 1 ? 1 : rounded;
}

/// The device pixel where logical coordinate @p logical begins at device
/// pixel ratio @p ratio, rounded to the nearest.
constexpr int devicePixel(int logical, double ratio)
{
    const double device = logical * ratio;
    return int(device >= 0 ? device + 0.5 : device - 0.5);
}

/// The device pixels of @p run at device pixel ratio @p ratio: each logical
/// pixel of the run a square of the line's thickness where the logical pixel
/// begins, so that the runs of a wire meet at its corners.
constexpr PixelRect deviceRun(const PixelRect &run, double ratio)
{
    const int thickness = lineThickness(ratio);
    const int left = devicePixel(run.x, ratio);
    const int top = devicePixel(run.y, ratio);
    return {left, top, devicePixel(run.right() - 1, ratio) + thickness - left,
            devicePixel(run.bottom() - 1, ratio) + thickness - top};
}

/// At most this many device rectangles make one segment: its runs and a
/// bridge between each two of them.
inline constexpr int MaxDeviceRunsPerSegment = 2 * MaxRunsPerSegment - 1;

/// The device pixels of one segment at a device pixel ratio: @c count
/// rectangles of whole device pixels.
struct SegmentDevicePixels {
    std::array<PixelRect, MaxDeviceRunsPerSegment> runs{};
    int count = 0;

    constexpr const PixelRect *begin() const { return runs.data(); }
    constexpr const PixelRect *end() const { return runs.data() + count; }
};

/// The device pixels of segment @p s at device pixel ratio @p ratio: the
/// device run of each of its runs and, on a slanted wire, where two runs'
/// squares would not touch even at a corner (a step of the ratio's ceiling
/// between squares of its rounding, as at 1.25 or 1.414), a square of the
/// same thickness that joins them. Every wire is then one 8-connected run of
/// device pixels from end to end, and no thicker than its squares.
constexpr SegmentDevicePixels segmentDevicePixels(const SegmentSpec &s, double ratio)
{
    const SegmentPixels pixels = segmentPixels(s);
    const int thickness = lineThickness(ratio);
    const int dx = toPixels(s.x2) - toPixels(s.x1), dy = toPixels(s.y2) - toPixels(s.y1);
    SegmentDevicePixels device;
    for (int i = 0; i < pixels.count; ++i) {
        const PixelRect &run = pixels.runs[std::size_t(i)];
        device.runs[std::size_t(device.count++)] = deviceRun(run, ratio);
        if (i + 1 == pixels.count)
            break;
        // The pixel of this run next to the following run, and the one of
        // the following run next to it: a diagonal step apart.
        const PixelRect &next = pixels.runs[std::size_t(i + 1)];
        const int fromX = dx > 0 ? run.right() - 1 : run.x,
                  fromY = dy > 0 ? run.bottom() - 1 : run.y;
        const int toX = dx > 0 ? next.x : next.right() - 1,
                  toY = dy > 0 ? next.y : next.bottom() - 1;
        // How far the square of the one stops short of the other's, in
        // device pixels, along each axis.
        const auto shortfall = [&](int from, int to) {
            const int a = devicePixel(from, ratio), b = devicePixel(to, ratio);
            const int gap = to > from ? b - (a + thickness) : to < from ? a - (b + thickness) : 0;
            return gap <= 0 ? 0 : to > from ? gap : -gap;
        };
        const int shiftX = shortfall(fromX, toX), shiftY = shortfall(fromY, toY);
        if (shiftX != 0 || shiftY != 0)
            device.runs[std::size_t(device.count++)] = {devicePixel(fromX, ratio) + shiftX,
                                                        devicePixel(fromY, ratio) + shiftY,
                                                        thickness, thickness};
    }
    return device;
}

/// The device pixels of logical box @p box at device pixel ratio @p ratio:
/// each edge where its logical coordinate begins, as a painter rounds the
/// edges of a filled rectangle.
constexpr PixelRect deviceBox(const PixelRect &box, double ratio)
{
    const int left = devicePixel(box.x, ratio);
    const int top = devicePixel(box.y, ratio);
    return {left, top, devicePixel(box.right(), ratio) - left,
            devicePixel(box.bottom(), ratio) - top};
}

/// The device pixels of a box's edges, at device pixel ratio @p ratio: the
/// box's own device pixels, its edges a line's thickness wide.
struct DeviceFrame {
    PixelRect top, bottom, left, right;
};
constexpr DeviceFrame deviceFrame(const PixelRect &box, double ratio)
{
    const int thickness = lineThickness(ratio);
    const PixelRect d = deviceBox(box, ratio);
    return {{d.x, d.y, d.width, thickness},
            {d.x, d.bottom() - thickness, d.width, thickness},
            {d.x, d.y, thickness, d.height},
            {d.right() - thickness, d.y, thickness, d.height}};
}

/// True when segment @p s is a slanted wire, drawn as several runs.
constexpr bool isSlanted(const SegmentSpec &s)
{
    return toPixels(s.x1) != toPixels(s.x2) && toPixels(s.y1) != toPixels(s.y2);
}

namespace detail {

// Every segment fits the runs, and its runs touch one another and cover
// both end pixels.
constexpr bool segmentPixelsWellFormed()
{
    for (const SegmentSpec &s : Segments) {
        const SegmentPixels p = segmentPixels(s);
        const int dx = toPixels(s.x2) - toPixels(s.x1), dy = toPixels(s.y2) - toPixels(s.y1);
        const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        if (p.count != (ady > adx ? adx : ady) + 1)
            return false;
        bool first = false, last = false;
        for (const PixelRect &r : p) {
            first = first || r.contains(toPixels(s.x1), toPixels(s.y1));
            last = last || r.contains(toPixels(s.x2), toPixels(s.y2));
        }
        if (!first || !last)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::segmentPixelsWellFormed(), "a segment's runs cover it from end to end");

} // namespace layout
