// Prints, as CSS custom properties of :root, the sizes that the page's style
// (page.css) gives the window and the credits box: their client areas in CSS
// pixels, from the same layout tables as the page's C++, so that the style
// never holds a size of its own. page_style.py puts them before the style at
// build time.

#include "layout/credits_box.h"
#include "layout/tables.h"

#include <cstdio>

int main()
{
    const struct {
        const char *name;
        int twips;
    } sizes[] = {
        {"window-width", layout::ClientWidth},
        {"window-height", layout::ClientHeight},
        {"credits-width", layout::credits::ClientWidth},
        {"credits-height", layout::credits::ClientHeight},
    };
    std::printf(":root {\n");
    for (const auto &size : sizes)
        std::printf("  --adder-sim-%s: %dpx;\n", size.name, layout::toPixels(size.twips));
    std::printf("}\n");
    return 0;
}
