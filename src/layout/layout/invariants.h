#pragma once

// What the tables must keep, checked while compiling: every table in its
// order, each wire group with its segments, one circle and one icon for each
// gate of the netlist, every name once. Each front-end includes this through
// layout/tables.h, so that a table that breaks one fails every build.

#include "layout/assets.h"
#include "layout/labels.h"
#include "layout/lookups.h"
#include "layout/pictures.h"
#include "layout/rows.h"
#include "layout/segments.h"
#include "layout/shapes.h"
#include "layout/widgets.h"
#include "model/netlist.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

namespace detail {

constexpr bool assetsInEnumOrder()
{
    for (std::size_t i = 0; i < Assets.size(); ++i) {
        if (Assets[i].asset != Asset(i))
            return false;
    }
    return true;
}

constexpr bool labelsSortedByLayer()
{
    for (std::size_t i = 1; i < Labels.size(); ++i) {
        if (Labels[i].layer < Labels[i - 1].layer)
            return false;
    }
    return true;
}

/// The segment counts of the wire groups, element N for LineN.
inline constexpr std::array<int, NetCount + 1> ExpectedSegmentCounts{
    0,                            //
    4, 4, 9, 1, 3, 3,             // stage 1, nets 1 to 6
    7, 1, 4, 3, 3, 4, 7, 1, 4, 3, // stage 2, nets 7 to 23
    3, 3, 3, 3, 3, 3, 9,          //
    7, 1, 4, 3, 3, 4, 1, 4, 3, 3, // stage 3, nets 24 to 40
    2, 7, 3, 3, 3, 3, 9,          //
    7, 1, 4, 3, 3, 4, 7, 3, 3, 3, // stage 4, nets 41 to 57
    3, 4, 1, 4, 3, 3, 2,          //
};

inline constexpr auto SingleLineNets = std::to_array({4, 8, 14, 25, 30, 42, 53});

constexpr bool isSingleLineNet(int net)
{
    for (int n : SingleLineNets) {
        if (n == net)
            return true;
    }
    return false;
}

/// Groups follow each other in net order, each in index order from 0, and a
/// group has index -1 exactly when it is one of the single lines.
constexpr bool segmentsInOrder()
{
    int net = 0;
    int next = 0;
    for (const SegmentSpec &s : Segments) {
        if (s.net != net) {
            if (s.net != net + 1)
                return false;
            net = s.net;
            next = 0;
        }
        const int expected = isSingleLineNet(net) ? (next == 0 ? -1 : -2) : next;
        if (s.index != expected)
            return false;
        ++next;
    }
    return net == NetCount;
}

constexpr bool segmentCountsMatch()
{
    for (int net = 1; net <= NetCount; ++net) {
        if (segmentCount(net) != ExpectedSegmentCounts[std::size_t(net)])
            return false;
    }
    return true;
}

constexpr int singleLineGroups()
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.index == -1 ? 1 : 0;
    return count;
}

constexpr int arrayGroups()
{
    int count = 0;
    for (const SegmentSpec &s : Segments)
        count += s.index == 0 ? 1 : 0;
    return count;
}

constexpr bool circlesWellFormed()
{
    for (int i = 0; i < CircleCount; ++i) {
        const ShapeSpec &c = Shapes[std::size_t(FirstCircle + i)];
        if (c.kind != ShapeKind::Ellipse || c.border != Magenta || c.borderWidth != 2)
            return false;
    }
    return true;
}

/// The circles are hidden in the order of their names: CC001 to CC048, then
/// Circle_Loop.
constexpr bool circlesInHidingOrder()
{
    for (int i = FirstCircle + 1; i < FirstCircle + CircleCount; ++i) {
        if (!(Shapes[std::size_t(i - 1)].name < Shapes[std::size_t(i)].name))
            return false;
    }
    return true;
}

/// Every gate of the netlist is ringed by one of the circles, and every
/// circle rings exactly one gate.
constexpr bool circlesRingTheNetlistsGates()
{
    for (int i = FirstCircle; i < FirstCircle + CircleCount; ++i) {
        int rows = 0;
        for (const model::Gate_Step &row : model::Netlist)
            rows += row.circle == Shapes[std::size_t(i)].name ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}

constexpr int gateIconsOf(Asset asset)
{
    int count = 0;
    for (int i = 0; i < GateIconCount; ++i)
        count += Pictures[std::size_t(i)].asset == asset ? 1 : 0;
    return count;
}

/// The number at the end of a name such as "Picture24", or -1.
constexpr int trailingNumber(std::string_view name)
{
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start == name.size())
        return -1;
    int value = 0;
    for (std::size_t i = start; i < name.size(); ++i)
        value = value * 10 + (name[i] - '0');
    return value;
}

/// Picture K of stage 2 is repeated by the array Picture(39-K).
constexpr bool repeatedIconsNamedRight()
{
    for (const RepeatedIcon &r : RepeatedIcons) {
        const int counterpart = 39 - trailingNumber(r.name);
        if (trailingNumber(r.stage4) != counterpart)
            return false;
        if (r.stage3Index == 0 && r.stage3 != r.stage4)
            return false;
        if (r.stage3Index != 0 && (r.stage3 != "oR" || r.stage3Index != -1))
            return false;
    }
    return true;
}

/// How often name(index) occurs over all tables of named controls.
constexpr int occurrences(std::string_view name, int index)
{
    int count = 0;
    for (const LabelSpec &l : Labels)
        count += l.index == index && l.name == name ? 1 : 0;
    for (const PictureSpec &p : Pictures)
        count += p.index == index && p.name == name ? 1 : 0;
    if (index == -1) {
        for (const ShapeSpec &s : Shapes)
            count += s.name == name ? 1 : 0;
        for (const WidgetSpec &w : Widgets)
            count += w.name == name ? 1 : 0;
    }
    return count;
}

constexpr bool namesUnique()
{
    for (const LabelSpec &l : Labels) {
        if (occurrences(l.name, l.index) != 1)
            return false;
    }
    for (const PictureSpec &p : Pictures) {
        if (occurrences(p.name, p.index) != 1)
            return false;
    }
    for (const ShapeSpec &s : Shapes) {
        if (occurrences(s.name, -1) != 1)
            return false;
    }
    for (const WidgetSpec &w : Widgets) {
        if (occurrences(w.name, -1) != 1)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::assetsInEnumOrder(), "Assets must follow the order of enum Asset");
static_assert(Assets.size() == std::size_t(Asset::CreditsPhoto) + 1, "a row for each asset");
static_assert(detail::labelsSortedByLayer(), "Labels must be sorted by layer (painting order)");

static_assert(detail::segmentsInOrder(),
              "segments: nets 1 to 57 in order, indices from 0, -1 for the single lines");
static_assert(detail::segmentCountsMatch(), "wrong number of segments in a wire group");
static_assert(detail::singleLineGroups() == int(detail::SingleLineNets.size()) &&
                  detail::arrayGroups() == NetCount - int(detail::SingleLineNets.size()),
              "a wire group for each net, an array unless it is a single line");

static_assert(Shapes.size() == std::size_t(FirstCircle + CircleCount));
static_assert(detail::circlesWellFormed(), "circles are magenta ellipses, 2 pixels wide");
static_assert(detail::circlesInHidingOrder(), "circles: CC001 to CC048, then Circle_Loop");
static_assert(detail::circlesRingTheNetlistsGates(), "one circle for each gate of the netlist");

static_assert(Pictures.size() == std::size_t(GateIconCount) + detail::ZoomPictures.size());
static_assert(detail::gateIconsOf(Asset::AndIcon) == model::gatesOf(model::GateKind::And) &&
                  detail::gateIconsOf(Asset::OrIcon) == model::gatesOf(model::GateKind::Or) &&
                  detail::gateIconsOf(Asset::NotIcon) == model::gatesOf(model::GateKind::Not),
              "an icon of its kind for each gate of the netlist");
static_assert(detail::repeatedIconsNamedRight(), "Picture K repeats as Picture(39-K)");

static_assert(findLabel("Label49", 0) >= 0 && findLabel("Label49", 2) >= 0);
static_assert(findLabel("Label49", 1) == -1, "Label49 has elements 0 and 2 only");
static_assert(findPicture("Picture24", 0) == -1, "oR stands in for Picture24(0)");
static_assert(findPicture("Picture24", 1) >= 0 && findPicture("oR") >= 0);
static_assert(detail::namesUnique(), "a control name and index occur twice");

namespace detail {

// Each step's ring is nearest to exactly one icon, and that icon shows the
// step's kind of gate.
constexpr bool gateIconsMatchTheSteps()
{
    std::array<int, model::GateCount> icons{};
    for (int picture = 0; picture < GateIconCount; ++picture) {
        const int step = stepOfGateIcon(picture);
        const model::GateKind kind = model::gateStep(step).gate;
        const Asset asset = Pictures[std::size_t(picture)].asset;
        if ((kind == model::GateKind::And) != (asset == Asset::AndIcon) ||
            (kind == model::GateKind::Or) != (asset == Asset::OrIcon))
            return false;
        ++icons[std::size_t(step - 1)];
    }
    for (int n : icons)
        if (n != 1)
            return false;
    return true;
}

} // namespace detail

static_assert(detail::gateIconsMatchTheSteps(), "each ring lies around the icon of its gate");

namespace detail {

constexpr bool stepCirclesFound()
{
    for (int c : StepCircles)
        if (!isCircle(c))
            return false;
    return true;
}

constexpr int clickableLabels()
{
    int n = 0;
    for (const LabelSpec &l : Labels)
        n += l.clickable ? 1 : 0;
    return n;
}

constexpr bool operandRowsAreBitBoxes()
{
    for (const OperandRows &op : Operands) {
        for (const Row &r : op.stages)
            for (int l : r)
                if (!Labels[std::size_t(l)].border)
                    return false;
        if (Widgets[std::size_t(op.box)].kind != WidgetKind::TextBox)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::stepCirclesFound(), "every step's circle is a highlight circle");
static_assert(detail::clickableLabels() == 1 && CreditsLink == label("Label4"),
              "Label4 is the one clickable label");
static_assert(detail::operandRowsAreBitBoxes());

} // namespace layout
