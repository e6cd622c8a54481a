/*
 * Tests how the form's state becomes drawing instructions: how captions are fitted, which
 * rectangles a set of changes repaints, and which items a display list holds for an area and a
 * device pixel ratio. The drawing tests share Drawn, which types into a test window, passes the
 * form's changes to the scene and draws into one list. Expected boxes are worked out by hand at 15
 * twips to the pixel or read from the layout tables. FakeMetrics replaces the font, so that widths
 * are exact and measurements can be counted.
 */
#include "scene/scene.h"

#include "form_driver.h"
#include "layout/tables.h"
#include "layout/wire_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace layout {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// PixelRect and not in the unnamed one below.
void PrintTo(const PixelRect &r, std::ostream *out)
{
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
} // namespace layout

namespace {

using layout::PixelRect;
using test::labelAt;
using test::shapeAt;

/// A font of fixed advance: every character @c width pixels wide, condensed
/// as asked; counts what it was asked to measure.
struct FakeMetrics : scene::TextMetrics {
    double width = 7, fontAscent = 10, fontDescent = 3;
    bool percentSteps = false; // condenses in whole percents, as a QFont does
    // Counts calls of advance alone, not of ascent or descent; the placement tests compare it
    // before and after a drawing to see whether a caption was measured again.
    int measured = 0;
    std::vector<double> condenses; // of each advance asked for

    double advance(std::u16string_view text, layout::FontKind, double condense) override
    {
        ++measured;
        condenses.push_back(condense);
        // Linear in both length and condense: 15 characters at 1 are 105 pixels wide, 20
        // characters at 0.8 are 112.
        return width * double(text.size()) * condense;
    }
    double ascent(layout::FontKind, double) override { return fontAscent; }
    double descent(layout::FontKind, double) override { return fontDescent; }
    double drawnCondense(double condense) const override
    {
        // Rounded down, so that the step is not wider than what was asked: 0.9018 becomes
        // floor(90.18) / 100 = 0.90.
        return percentSteps ? std::floor(condense * 100) / 100 : condense;
    }
};

// --- caption fitting -------------------------------------------------------

TEST(CondenseToFit, CondensesOnlyWhatIsTooWideAndNoFurtherThanTheFloor)
{
    struct Row {
        double advance, width, condense;
    };
    // The 0 in 0 row must give 1 and not divide zero by zero. 125 in 100 lands exactly on the
    // floor of 0.8, and 400 in 100 would need 0.25 but is held there.
    for (const Row &row : {Row{100, 100, 1}, Row{99, 100, 1}, Row{0, 0, 1},
                           Row{110, 100, 100.0 / 110}, Row{125, 100, 0.8}, Row{400, 100, 0.8}}) {
        SCOPED_TRACE(std::to_string(row.advance) + " in " + std::to_string(row.width));
        EXPECT_DOUBLE_EQ(scene::condenseToFit(row.advance, row.width), row.condense);
    }
}

TEST(PlaceCaption, CentresOnTheLineAndAlignsLeftOrAcross)
{
    // A box at 10,20 of 100 x 30; the font's line 13 pixels (ascent 10):
    // centred on the height, the baseline at 20 + 8.5 + 10, rounded.
    struct Row {
        const char *name;
        std::u16string text;
        layout::Align align;
        double x, condense;
    };
    const std::u16string twenty(20, u'x'), fifteen(15, u'x');
    // At the floor, centring gives x = 10 + (100 - 112) / 2 = 4, left of the box's edge. Left
    // alignment keeps x at 10, so all 12 surplus pixels overhang on the right.
    const Row rows[] = {
        {"fits, left", u"abc", layout::Align::Left, 10, 1},
        // 21 pixels wide: (100 - 21) / 2 = 39.5 from the left edge, rounded.
        {"fits, centred", u"abc", layout::Align::Centre, 50, 1},
        // 105 pixels: condensed to the box, so it fills it exactly.
        {"condensed, centred", fifteen, layout::Align::Centre, 10, 100.0 / 105},
        // 140 pixels: condensed to the floor, 112 wide, overhanging both sides.
        {"at the floor, centred", twenty, layout::Align::Centre, 4, 0.8},
        {"at the floor, left", twenty, layout::Align::Left, 10, 0.8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeMetrics metrics;
        const scene::CaptionPlacement placed = scene::placeCaption(
            metrics, row.text, layout::FontKind::Regular12, {10, 20, 100, 30}, row.align);
        EXPECT_DOUBLE_EQ(placed.x, row.x);
        // 38.5 rounds up to 39. It is the same in every row because it follows from the box's
        // height and the font's line, not from the text or its alignment.
        EXPECT_DOUBLE_EQ(placed.baseline, 39);
        EXPECT_DOUBLE_EQ(placed.condense, row.condense);
    }
}

TEST(PlaceCaption, ATallFontIsCentredByItsLineNotItsAscent)
{
    FakeMetrics metrics;
    metrics.fontAscent = 20;
    metrics.fontDescent = 8;
    // (22 - 28) / 2 + 20 above the box's top: the line overhangs both edges
    // alike.
    const scene::CaptionPlacement placed = scene::placeCaption(
        metrics, u"1", layout::FontKind::Bold12, {90, 24, 14, 22}, layout::Align::Centre);
    // 24 - 3 + 20 = 41: a line of 28 pixels in a box of 22 sticks out 3 at the top and 3 at the
    // bottom.
    EXPECT_DOUBLE_EQ(placed.baseline, 41);
    EXPECT_DOUBLE_EQ(placed.x, 94); // 90 + (14 - 7) / 2, rounded
}

TEST(PlaceCaption, AToolkitThatCondensesInStepsIsMeasuredAtItsStep)
{
    FakeMetrics metrics;
    metrics.percentSteps = true;
    // 112 pixels into 101: 0.9018 asked, 0.90 drawn, and centred by the
    // advance at 0.90 (100.8 pixels).
    const scene::CaptionPlacement placed =
        scene::placeCaption(metrics, std::u16string(16, u'x'), layout::FontKind::Default,
                            {0, 0, 101, 13}, layout::Align::Centre);
    EXPECT_DOUBLE_EQ(placed.condense, 0.9);
    // First the natural width at 1, 16 x 7 = 112, to find the condense; then the width at the step
    // the toolkit will draw. Measuring at 0.9018 instead would centre a width that is not the one
    // on screen.
    ASSERT_EQ(metrics.condenses.size(), 2u);
    EXPECT_DOUBLE_EQ(metrics.condenses[0], 1);
    EXPECT_DOUBLE_EQ(metrics.condenses[1], 0.9);
}

// --- repaint areas -----------------------------------------------------------

TEST(RepaintAreas, OneChangeRepaintsItsBoxAndThePixelAroundIt)
{
    form::Changes changes;
    changes.captions = {labelAt("Order")};
    // Order: 7275, 2160, 825 x 315 twips.
    EXPECT_EQ(scene::repaintAreas(changes), (std::vector<PixelRect>{{484, 143, 57, 23}}));
}

TEST(RepaintAreas, EachAreaOnceTopToBottom)
{
    form::Changes changes;
    // A caption and a colour of one box, and a box above it.
    changes.captions = {labelAt("Result", 0)};
    // Result(0) is now listed twice and PrimaryGate1(0) comes last though it lies higher, so the
    // answer needs both the duplicate removed and the order changed.
    changes.colours = {labelAt("Result", 0), labelAt("PrimaryGate1", 0)};
    const std::vector<PixelRect> areas = scene::repaintAreas(changes);
    EXPECT_EQ(areas,
              (std::vector<PixelRect>{layout::labelRect(labelAt("PrimaryGate1", 0)).grownBy(1),
                                      layout::labelRect(labelAt("Result", 0)).grownBy(1)}));
}

TEST(RepaintAreas, APictureShownOrHiddenRepaintsItsBox)
{
    form::Changes changes;
    changes.pictures = {test::pictureAt("And_Gate")};
    // And_Gate: 7515, 3315 twips, and_large's 104 x 88 pixels.
    EXPECT_EQ(scene::repaintAreas(changes), (std::vector<PixelRect>{{500, 220, 106, 90}}));
}

TEST(RepaintAreas, MoreThanSixtyFourAreasRepaintAsTheirBounds)
{
    // The fewest wire segments with 65 different repaint areas, and one
    // fewer.
    std::set<std::tuple<int, int, int, int>> distinct;
    // Counts the segments taken, which can exceed the number of different areas, since a repeated
    // rectangle adds nothing to the set. After the loop, segments - 1 is the index of the one that
    // brought the 65th area.
    int segments = 0;
    // Starts from the first segment's own area; an empty rectangle at 0,0 would pull the union
    // towards the origin.
    PixelRect bounds = layout::segmentRect(0).grownBy(1);
    // Needs a segment table with at least 65 different grown boxes, or the index would run past
    // its end.
    while (distinct.size() < 65) {
        const PixelRect r = layout::segmentRect(segments++).grownBy(1);
        distinct.insert({r.x, r.y, r.width, r.height});
        const int left = std::min(bounds.x, r.x), top = std::min(bounds.y, r.y);
        const int right = std::max(bounds.right(), r.right());
        const int bottom = std::max(bounds.bottom(), r.bottom());
        bounds = {left, top, right - left, bottom - top};
    }
    form::Changes changes;
    for (int i = 0; i < segments - 1; ++i)
        changes.segments.push_back(i);
    // Leaving out the last segment leaves exactly 64 areas, the highest count still returned one
    // by one. Adding it back makes 65, and the whole list collapses to the union built above.
    EXPECT_EQ(scene::repaintAreas(changes).size(), 64u);
    changes.segments.push_back(segments - 1);
    EXPECT_EQ(scene::repaintAreas(changes), (std::vector<PixelRect>{bounds}));
}

// --- what is drawn where -----------------------------------------------------

template <typename T> std::vector<T> itemsOf(const scene::DisplayList &list)
{
    // Copied in list order, which is the order of drawing, so a caller may take the last element
    // as the one drawn last.
    std::vector<T> found;
    for (const scene::Item &item : list.items)
        if (const T *t = std::get_if<T>(&item))
            found.push_back(*t);
    return found;
}

// Both rectangle and colour must match exactly: a larger fill that merely covers the rectangle
// does not count. Further fills in the list go unnoticed.
bool hasFill(const scene::DisplayList &list, const PixelRect &device, layout::Colour colour)
{
    return std::any_of(list.items.begin(), list.items.end(), [&](const scene::Item &item) {
        const auto *fill = std::get_if<scene::Fill>(&item);
        return fill && fill->device == device && fill->colour == colour;
    });
}

// The area for tests that want everything drawn. At a ratio of 1 its logical and device rectangles
// coincide, so it can also be compared with a device fill.
const PixelRect Client = layout::pixelRect(0, 0, layout::ClientWidth, layout::ClientHeight);

// The window has to be declared before the scene, whose initialiser takes window.form; members are
// built in the order of declaration and destroyed in reverse.
struct Drawn {
    test::Window window;
    scene::Scene scene{window.form};
    FakeMetrics metrics;
    scene::DisplayList list;

    // The area is in logical pixels, while the fills that come out are in device pixels. The
    // result refers to the member list, which the next call draws into again, so check one result
    // before asking for another.
    const scene::DisplayList &draw(const PixelRect &area, double ratio)
    {
        // The changes go in before drawing, so that the scene does not draw from placements made
        // for older captions.
        scene.apply(window.form.takeChanges());
        scene.draw(std::span(&area, 1), ratio, metrics, list);
        return list;
    }
};

TEST(Draw, ABitBoxIsItsFillItsBorderAndItsCaptionInsideTheBorder)
{
    Drawn d;
    d.window.enter(u"5", u"");
    // PrimaryGate1(0), bit 0 of 5: 1335, 345, 240 x 330 twips, the logical
    // box 89, 23, 16 x 22; at 1.5 the device box 134, 35, 24 x 33.
    const int box = labelAt("PrimaryGate1", 0);
    const scene::DisplayList &list = d.draw(layout::labelRect(box), 1.5);
    // The edges are scaled and rounded, not the size: left 133.5 to 134, right 105 x 1.5 = 157.5
    // to 158, hence 24 wide; top 34.5 to 35, bottom 67.5 to 68, hence 33 high.
    EXPECT_TRUE(hasFill(list, {134, 35, 24, 33}, layout::Red));
    // The border of 1 pixel becomes 2 at a ratio of 1.5 and lies inside the box: the lower edge
    // starts at 68 - 2 = 66, the right one at 158 - 2 = 156.
    for (const PixelRect &edge : {PixelRect{134, 35, 24, 2}, PixelRect{134, 66, 24, 2},
                                  PixelRect{134, 35, 2, 33}, PixelRect{156, 35, 2, 33}})
        EXPECT_TRUE(hasFill(list, edge, layout::WindowText)) << edge.x << "," << edge.y;
    const std::vector<scene::Caption> captions = itemsOf<scene::Caption>(list);
    const auto caption = std::find_if(captions.begin(), captions.end(),
                                      [&](const scene::Caption &c) { return c.label == box; });
    ASSERT_NE(caption, captions.end());
    EXPECT_EQ(caption->text, u"1");
    EXPECT_EQ(caption->colour, layout::White);
    EXPECT_EQ(caption->font, layout::FontKind::Bold12);
    // The clip stays in logical pixels, unlike the fills: 89, 23, 16 x 22 less the border of 1 on
    // each side.
    EXPECT_EQ(caption->clip, (PixelRect{90, 24, 14, 20}));
    // Centred in the box inside the border: 90 + (14 - 7) / 2, rounded.
    EXPECT_DOUBLE_EQ(caption->x, 94);
}

TEST(Draw, BlankCaptionsAreSkippedButTheirBoxesDrawn)
{
    Drawn d;
    const scene::DisplayList &list = d.draw(Client, 1);
    // Nothing has been entered, so the bordered boxes are blank, and a caption item for one of
    // them would mean that a blank text was placed and drawn.
    for (const scene::Caption &caption : itemsOf<scene::Caption>(list))
        EXPECT_FALSE(layout::Labels[std::size_t(caption.label)].border)
            << layout::Labels[std::size_t(caption.label)].name << " before any input";
    EXPECT_TRUE(
        hasFill(list, layout::labelRect(labelAt("PrimaryGate1", 0)), layout::WindowBackground));
    EXPECT_GT(d.metrics.measured, 0); // the other captions were placed
}

TEST(Draw, ASegmentIsItsDevicePixelRunsInItsColour)
{
    Drawn d;
    // Calculating with 0 and 0 gives the wires their values; the expected colour is then read from
    // the form and not fixed here.
    d.window.enter(u"0", u"0");
    d.window.calculate();
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // The first and the last segment cover both ends of the table. Each is drawn at every
        // ratio, including 1.5, where logical edges can fall between device pixels.
        for (int segment : {0, int(layout::Segments.size()) - 1}) {
            const scene::DisplayList &list = d.draw(layout::segmentRect(segment), ratio);
            const layout::Colour colour = d.window.form.segmentColour(segment);
            for (const PixelRect &run :
                 layout::segmentDevicePixels(layout::Segments[std::size_t(segment)], ratio))
                EXPECT_TRUE(hasFill(list, run, colour)) << "segment " << segment;
        }
    }
}

TEST(Draw, RectangleFramesLieInsideTheirBoxesDevicePixels)
{
    Drawn d;
    // Shape3: 4755, 6180, 1815 x 540 twips, a 1-pixel frame: the logical box
    // 317, 412, 121 x 36, at 1.5 the device box 476, 618, 181 x 54 and the
    // frame 2 device pixels thick, at 1 one pixel.
    const scene::DisplayList &at15 = d.draw(layout::shapeRect(shapeAt("Shape3")), 1.5);
    // Left 475.5 rounds to 476 and right is 438 x 1.5 = 657, hence 181 wide; the bottom is 448 x
    // 1.5 = 672. The far edges therefore start at 672 - 2 = 670 and 657 - 2 = 655.
    for (const PixelRect &edge : {PixelRect{476, 618, 181, 2}, PixelRect{476, 670, 181, 2},
                                  PixelRect{476, 618, 2, 54}, PixelRect{655, 618, 2, 54}})
        EXPECT_TRUE(hasFill(at15, edge, layout::WindowText)) << edge.x << "," << edge.y;
    // This draws into the list that at15 refers to, so the checks at 1.5 have to come first.
    const scene::DisplayList &at1 = d.draw(layout::shapeRect(shapeAt("Shape3")), 1);
    for (const PixelRect &edge : {PixelRect{317, 412, 121, 1}, PixelRect{317, 447, 121, 1},
                                  PixelRect{317, 412, 1, 36}, PixelRect{437, 412, 1, 36}})
        EXPECT_TRUE(hasFill(at1, edge, layout::WindowText)) << edge.x << "," << edge.y;
}

TEST(Draw, OnlyShownRingsAreDrawnEachInsideItsBox)
{
    Drawn d;
    EXPECT_TRUE(itemsOf<scene::Ring>(d.draw(Client, 1)).empty()) << "every ring hidden at load";
    d.window.enter(u"5", u"3");
    d.window.next();
    ASSERT_EQ(d.window.visibleCircles(), (std::vector<std::string>{"CC001"}));
    const std::vector<scene::Ring> rings = itemsOf<scene::Ring>(d.draw(Client, 2));
    // One ring for each shown ellipse: CC001, and the zoom panel's frame
    // when it is shown.
    const int ellipses = int(std::count_if(
        layout::Shapes.begin(), layout::Shapes.end(), [&](const layout::ShapeSpec &shape) {
            return shape.kind == layout::ShapeKind::Ellipse &&
                   d.window.form.isShapeVisible(shapeAt(shape.name));
        }));
    ASSERT_EQ(int(rings.size()), ellipses);
    // CC001: 1980, 540, 465 x 405 twips, the logical box 132, 36, 31 x 27;
    // the pen of 2 pixels inside it, at a ratio of 2; the last ring, since: the circles come after
    // the frame in the table.
    const scene::Ring &ring = rings.back();
    // The centre is (132 + 15.5) x 2 = 295 and (36 + 13.5) x 2 = 99. The radii run to the middle
    // of the pen, (31 - 2) / 2 x 2 = 29 and (27 - 2) / 2 x 2 = 25, so that the outer rim, 2 device
    // pixels further out, just touches the box.
    EXPECT_DOUBLE_EQ(ring.centreX, 295);
    EXPECT_DOUBLE_EQ(ring.centreY, 99);
    EXPECT_DOUBLE_EQ(ring.radiusX, 29);
    EXPECT_DOUBLE_EQ(ring.radiusY, 25);
    EXPECT_DOUBLE_EQ(ring.pen, 4);
    EXPECT_EQ(ring.colour, layout::Magenta);
}

TEST(Draw, ShownPicturesAtTheirBoxes)
{
    Drawn d;
    d.window.enter(u"5", u"3");
    d.window.next();
    std::vector<int> shown;
    for (int i = 0; i < int(layout::Pictures.size()); ++i)
        if (d.window.form.isPictureVisible(i))
            shown.push_back(i);
    ASSERT_FALSE(shown.empty());
    // With some pictures shown and some hidden, the comparison below can fail both ways: for one
    // left out and for one drawn though hidden.
    ASSERT_LT(shown.size(), layout::Pictures.size()) << "some zoom pictures are hidden";
    std::vector<int> drawn;
    for (const scene::Picture &picture : itemsOf<scene::Picture>(d.draw(Client, 1))) {
        drawn.push_back(picture.picture);
        EXPECT_EQ(picture.box, layout::pictureRect(picture.picture));
    }
    // Compared as sequences, so the pictures must also come in table order and none twice.
    EXPECT_EQ(drawn, shown);
}

TEST(Draw, BackToFrontBackgroundLabelsWiresRingsPictures)
{
    Drawn d;
    d.window.enter(u"5", u"3");
    d.window.next();
    const scene::DisplayList &list = d.draw(Client, 1);
    ASSERT_FALSE(list.items.empty());
    const auto *background = std::get_if<scene::Fill>(&list.items.front());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->device, Client);
    EXPECT_EQ(background->colour, layout::WindowBackground);

    // Returns ascending indices into the list, so front() is the earliest match and back() the
    // latest. Comparing the back of one layer with the front of the next shows that the two do not
    // mix.
    const auto position = [&](auto match) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (match(list.items[i]))
                at.push_back(i);
        return at;
    };
    const std::vector<std::size_t> captions = position(
        [](const scene::Item &item) { return std::holds_alternative<scene::Caption>(item); });
    const std::vector<std::size_t> rings =
        position([](const scene::Item &item) { return std::holds_alternative<scene::Ring>(item); });
    const std::vector<std::size_t> pictures = position(
        [](const scene::Item &item) { return std::holds_alternative<scene::Picture>(item); });
    // The first wire's first run, which crosses the panel behind it.
    const PixelRect firstRun = *layout::segmentDevicePixels(layout::Segments[0], 1).begin();
    const std::vector<std::size_t> wire = position([&](const scene::Item &item) {
        const auto *fill = std::get_if<scene::Fill>(&item);
        return fill && fill->device == firstRun && fill->colour == d.window.form.segmentColour(0);
    });
    ASSERT_FALSE(captions.empty());
    ASSERT_FALSE(rings.empty());
    ASSERT_FALSE(pictures.empty());
    // A single match is needed, or wire.front() would not say where this run is drawn. This one
    // run stands for all the wires in the order checks.
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_LT(captions.back(), wire.front());
    EXPECT_LT(wire.front(), rings.front());
    EXPECT_LT(rings.back(), pictures.front());
}

// --- placements ----------------------------------------------------------------

TEST(Placements, ACaptionIsMeasuredAgainAfterItChangesNotAfterAColourChange)
{
    Drawn d;
    d.window.enter(u"5", u"");
    const int box = labelAt("PrimaryGate1", 0);
    const PixelRect area = layout::labelRect(box);
    d.draw(area, 1);
    const int placed = d.metrics.measured;
    ASSERT_GT(placed, 0);

    // The same caption in new colours: drawn again, not measured again.
    form::Changes colour;
    colour.colours = {box};
    // Built by hand and given to the scene directly, because Drawn::draw would apply the form's
    // own changes instead. The areas returned by apply follow the same rule of one extra pixel.
    EXPECT_EQ(d.scene.apply(colour), (std::vector<PixelRect>{area.grownBy(1)}));
    d.scene.draw(std::span(&area, 1), 1, d.metrics, d.list);
    EXPECT_EQ(d.metrics.measured, placed);

    // A new caption: measured at the next drawing.
    d.window.enter(u"\b4", u"");
    // Taken here and not through draw, so that the test can first make sure that this box is among
    // the changed captions; otherwise a further measurement would prove nothing about it.
    const form::Changes changes = d.window.form.takeChanges();
    ASSERT_NE(std::find(changes.captions.begin(), changes.captions.end(), box),
              changes.captions.end());
    d.scene.apply(changes);
    d.scene.draw(std::span(&area, 1), 1, d.metrics, d.list);
    EXPECT_GT(d.metrics.measured, placed);
}

} // namespace
