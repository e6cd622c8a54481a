#pragma once

// The kinds of control the main window is built from, as constexpr data.
// Places and sizes are in twips (15 to a logical pixel) from the top-left
// corner of the client area; picture sizes are in pixels. Qt-free, shared by
// every front-end.

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace layout {

namespace detail {

/// The value of every colour the window shows, as the tables write them.
inline constexpr std::uint32_t PaletteValues[] = {
    0x80000005, // the window background
    0x80000008, // the window text
    0x000000FF, // red
    0x00FFFFFF, // white
    0x0000FF00, // green
    0x00C0C0C0, // light grey
    0x00400040, // dark purple
    0x00FF00FF, // magenta
};

consteval std::uint32_t paletteValue(std::uint32_t value)
{
    for (std::uint32_t known : PaletteValues)
        if (known == value)
            return value;
    throw "not a colour of the palette"; // not a constant expression: the build fails
}

} // namespace detail

/// A colour written &H00BBGGRR&, or a system colour &H800000xx&. A colour is
/// made only while compiling and only of a value of the palette, so that
/// every front-end knows every colour it is given: an unknown one fails the
/// build.
struct Colour {
    consteval Colour(std::uint32_t colour)
        : value(detail::paletteValue(colour))
    {
    }
    std::uint32_t value;
    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int((value >> 8) & 0xFF); }
    constexpr int blue() const { return int((value >> 16) & 0xFF); }
    constexpr bool operator==(const Colour &) const = default;
};

inline constexpr Colour Red{0x000000FF};
inline constexpr Colour Green{0x0000FF00};
inline constexpr Colour LightGrey{0x00C0C0C0};
inline constexpr Colour White{0x00FFFFFF};
inline constexpr Colour Magenta{0x00FF00FF};
inline constexpr Colour DarkPurple{0x00400040};
inline constexpr Colour WindowBackground{0x80000005};
inline constexpr Colour WindowText{0x80000008};

/// Every colour the window shows, in the order of the palette's values: a
/// front-end that keeps its colours by index keeps them by position here.
inline constexpr auto Palette = [] {
    std::array<Colour, std::size(detail::PaletteValues)> colours{
        WindowBackground, WindowText, Red, White, Green, LightGrey, DarkPurple, Magenta};
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (colours[i].value != detail::PaletteValues[i])
            throw "the palette's colours are out of the order of its values";
    return colours;
}();

/// The position of @p colour in Palette.
constexpr int paletteIndex(Colour colour)
{
    for (std::size_t i = 0; i < Palette.size(); ++i)
        if (Palette[i] == colour)
            return int(i);
    return -1; // cannot be: every colour is one of the palette
}

/// The fonts the tables use: all "MS Sans Serif", Thai character set.
enum class FontKind {
    Default,   ///< the window's default font (buttons, Label3, Label4)
    Edit,      ///< 9.75 point, the operand text boxes
    Regular12, ///< 12 point
    Bold12,    ///< 12 point bold, every bit box
    Regular14, ///< 14.25 point, the decimal boxes
    Regular18, ///< 18 point
};

/// Every font kind, in the order of their values: a front-end that keeps its
/// fonts by index keeps them by position here.
inline constexpr std::array<FontKind, 6> FontKinds{FontKind::Default,   FontKind::Edit,
                                                   FontKind::Regular12, FontKind::Bold12,
                                                   FontKind::Regular14, FontKind::Regular18};

/// The position of @p kind in FontKinds.
constexpr int fontIndex(FontKind kind)
{
    return int(kind);
}

static_assert(
    [] {
        for (std::size_t i = 0; i < FontKinds.size(); ++i)
            if (fontIndex(FontKinds[i]) != int(i))
                return false;
        return true;
    }(),
    "FontKinds lists every font kind in the order of their values");

enum class Align { Left, Centre };

/// Painting order of labels, back to front. Shapes and lines paint after
/// every label of layer Other; windowed controls lie above all of it.
enum class Layer { Shadow, Panel, Block, Other };

/// A windowless label, bit box, panel or block area.
struct LabelSpec {
    std::string_view name;
    int index; ///< element of the control array, or -1 for a single control
    int left, top, width, height;
    std::string_view caption; ///< design caption, UTF-8
    Colour back;
    bool transparent; ///< no back colour painted
    Colour fore;
    bool border; ///< flat single-line border
    Align align;
    FontKind font;
    Layer layer;
    bool clickable = false; ///< a click on it is an event of the window
};

enum class ShapeKind { Rectangle, Ellipse };

/// A windowless shape: a frame, the zoom panel's focus or a highlight circle.
struct ShapeSpec {
    std::string_view name;
    int left, top, width, height;
    ShapeKind kind;
    Colour border;
    int borderWidth; ///< in pixels
};

/// One line segment of a wire group; group LineN draws net N.
struct SegmentSpec {
    int net;
    int index; ///< element of the array LineN, or -1 for a single line
    int x1, y1, x2, y2;
};

enum class Asset {
    AndIcon,
    OrIcon,
    NotIcon,
    AndLarge,
    OrLarge,
    NotLarge,
    Arrow0,
    Arrow1,
    WindowIcon,
    CreditsPhoto,
};

/// A picture asset: its resource name and its size in pixels.
struct AssetSpec {
    Asset asset;
    std::string_view name; ///< file name without ".svg" under assets/
    int width, height;
};

/// A picture box: shows its asset at the asset's size, no border.
struct PictureSpec {
    std::string_view name;
    int index; ///< element of the control array, or -1 for a single control
    int left, top;
    Asset asset;
};

enum class WidgetKind { TextBox, CommandButton };

/// A windowed control: a text box or a command button.
struct WidgetSpec {
    std::string_view name;
    WidgetKind kind;
    int left, top, width, height;
    std::string_view caption; ///< UTF-8; empty for the text boxes
    int maxLength;            ///< text boxes only; 0 for buttons
    FontKind font;
};

/// Twips in a logical pixel.
inline constexpr int TwipsPerPixel = 15;

/// Twips to logical pixels, to the nearest pixel. Every place and size of
/// the window goes through here, so controls and wires line up exactly.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel)
                      : -((-2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}

/// A rectangle of whole logical pixels: left, top, width, height.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr int right() const { return x + width; }   ///< one past the last column
    constexpr int bottom() const { return y + height; } ///< one past the last row
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(int px, int py) const
    {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    /// Grown by @p d pixels on every side.
    constexpr PixelRect grownBy(int d) const
    {
        return {x - d, y - d, width + 2 * d, height + 2 * d};
    }
    constexpr bool operator==(const PixelRect &) const = default;
};

/// The pixel rectangle of a box given in twips: its edges are rounded, so
/// that boxes that touch in twips touch in pixels.
constexpr PixelRect pixelRect(int left, int top, int width, int height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, toPixels(left + width) - x, toPixels(top + height) - y};
}

} // namespace layout
