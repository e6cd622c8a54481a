/*
 * Keeps the colours of the bit boxes in step with their captions. The surface calls the installed
 * handler with a label position; the handler looks it up in a table of rows, reads captions back
 * from the surface and sets colours there. Setting a colour does not call the handler again, so
 * there is no recursion.
 */
#include "display/colouring.h"

#include "display/layout_data.h"
#include "display/surface.h"

#include <QString>

#include <algorithm>
#include <array>

namespace display {

namespace {

using Row = std::array<int, 4>; // label positions of elements 0..3

Row row(std::string_view name)
{
    Row positions{};
    for (int i = 0; i < 4; ++i)
        positions[std::size_t(i)] = findLabel(name, i);
    return positions;
}

struct Rows {
    // [operand][stage K-1] -> the stage row's elements
    std::array<std::array<Row, 4>, 2> stage;
    Row result;
};

const Rows &rows()
{
    // Built on the first call and then kept, so the lookups by name happen once.
    static const Rows r = [] {
        Rows t{};
        constexpr std::string_view names[2][4] = {
            {"PrimaryGate1", "PrimaryGate2", "PrimaryGate3", "PrimaryGate4"},
            {"SecondaryGate1", "SecondaryGate2", "SecondaryGate3", "SecondaryGate4"}};
        for (int op = 0; op < 2; ++op)
            for (int k = 0; k < 4; ++k)
                t.stage[std::size_t(op)][std::size_t(k)] = row(names[op][k]);
        t.result = row("Result");
        return t;
    }();
    return r;
}

void colourBox(Surface &surface, int label, const QString &byCaption)
{
    // The text must match exactly: "1" gives red, while "0", "01" or an empty caption gives the
    // window-text colour.
    surface.setBackColour(label, byCaption == QLatin1String("1") ? Red : WindowText);
    surface.setForeColour(label, White);
}

void onCaptionChanged(Surface &surface, int label)
{
    const Rows &r = rows();
    for (std::size_t op = 0; op < 2; ++op) {
        for (std::size_t k = 0; k < 4; ++k) {
            // For example, a write to any element of PrimaryGate3 (k = 2) reads the caption of its
            // element 2 and recolours element 2 of PrimaryGate1 to PrimaryGate4.
            const Row &stageRow = r.stage[op][k];
            if (std::find(stageRow.begin(), stageRow.end(), label) == stageRow.end())
                continue;
            // Whichever element changed, the row recolours column K-1 of
            // its operand in every stage by its own diagonal box.
            const QString diagonal = surface.caption(stageRow[k]);
            for (std::size_t stage = 0; stage < 4; ++stage)
                colourBox(surface, r.stage[op][stage][k], diagonal);
            return;
        }
    }
    if (std::find(r.result.begin(), r.result.end(), label) != r.result.end()) {
        for (int element : r.result)
            colourBox(surface, element, surface.caption(element));
    }
}

} // namespace

void installBitBoxColouring(Surface &surface)
{
    // setCaption calls the handler even when the text is unchanged, so rewriting a caption also
    // restores its colours.
    surface.setCaptionChangedHandler([&surface](int label) { onCaptionChanged(surface, label); });
}

} // namespace display
