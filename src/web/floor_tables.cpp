// Prints, as JSON, what the floor page draws: the window's client area, the
// caption of its title bar in the page's font (and the family of the
// embedded font in it), and the logical pixels of
// every wire segment, all from the same layout tables as the page. The floor
// page (floor_page.py) is the least a page can do to show this window: one
// canvas and one Thai text, which the page's benchmark measures the page
// against.

#include "layout/tables.h"
#include "layout/wire_pixels.h"
#include "web/fonts.h"

#include <cstdio>
#include <string>

namespace {

/// @p text as a JSON string; the tables' texts hold no control characters.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

int main()
{
    std::printf("{\"width\": %d, \"height\": %d,\n", layout::toPixels(layout::ClientWidth),
                layout::toPixels(layout::ClientHeight));
    std::printf("\"caption\": %s,\n", quoted(layout::MainCaption).c_str());
    std::printf("\"font\": %s,\n", quoted(web::cssFont(layout::FontKind::Regular12)).c_str());
    std::printf("\"embeddedFamily\": %s,\n", quoted(layout::EmbeddedThaiFamily).c_str());
    std::printf("\"segments\": %zu,\n\"runs\": [", layout::Segments.size());
    const char *separator = "\n";
    for (const layout::SegmentSpec &segment : layout::Segments)
        for (const layout::PixelRect &run : layout::segmentPixels(segment)) {
            std::printf("%s[%d, %d, %d, %d]", separator, run.x, run.y, run.width, run.height);
            separator = ",\n";
        }
    std::printf("]}\n");
    return 0;
}
