#pragma once

#include "layout/types.h"
#include "scene/scene.h"
#include "web/canvas_protocol.h"

#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace web {

/// The window's painted surface on a canvas: every windowless label, shape,
/// line segment and picture box of the layout tables, drawn back to front by
/// layer from the form's state as the scene lists them, as the desktop paints
/// them. A picture is drawn from the paths of its SVG file, at the device
/// pixels of its box.
///
/// The backing store has the canvas's CSS size times a ratio (the device
/// pixel ratio, times the page's scale to fit), and every fill and every
/// wire covers whole device pixels in its exact colour.
class CanvasSurface {
public:
    CanvasSurface(const form::MainForm &form, emscripten::val canvas);

    /// Backs the canvas with @p ratio device pixels to a CSS pixel and
    /// paints all of it.
    void setRatio(double ratio);
    /// Backs the canvas with exactly the device pixels that its box covers
    /// on the screen, as the browser reports them, and paints all of it;
    /// nothing when it has them already.
    void setDeviceSize(int width, int height);
    double ratio() const { return m_ratio; }

    /// Repaints the pixels of what @p changes lists.
    void repaint(const form::Changes &changes);

private:
    /// The canvas's measure of a text: the last one, which the ascent and
    /// the descent of its font come from.
    class Metrics final : public scene::TextMetrics {
    public:
        double advance(std::u16string_view text, layout::FontKind kind, double condense) override;
        double ascent(layout::FontKind kind, double condense) override;
        double descent(layout::FontKind kind, double condense) override;

    private:
        void measure(std::u16string_view text, layout::FontKind kind);

        std::u16string m_text;
        int m_font = -1;
        double m_measured[canvas::MeasureSize] = {};
    };

    void back(int width, int height, double ratio);
    void add(std::initializer_list<double> command);
    void paintArea(const layout::PixelRect &area);
    void fillDevice(const layout::PixelRect &device, layout::Colour colour);
    void draw();

    emscripten::val m_canvas;
    scene::Scene m_scene;
    Metrics m_metrics;
    scene::DisplayList m_list;
    double m_ratio = 0;            // none yet: nothing is painted before setRatio()
    int m_width = 0, m_height = 0; // of the backing store
    // Each caption in UTF-8 for the script, made at the first paint after a
    // change of the caption.
    std::vector<std::string> m_texts;
    std::vector<bool> m_textKnown;
    // The drawing commands of the area being painted.
    std::vector<double> m_commands;
};

} // namespace web
