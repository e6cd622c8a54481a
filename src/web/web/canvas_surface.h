#pragma once

#include "layout/types.h"

#include <emscripten/val.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace web {

/// The window's painted surface on a canvas: every windowless label, shape
/// and line segment of the layout tables, drawn back to front by layer from
/// the form's state, as the desktop paints them. The picture boxes are
/// images above the canvas.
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
    // A caption placed once per change of the caption: drawn at a baseline,
    // condensed to its box's width.
    struct Placement {
        std::string text;
        int font = 0;
        double x = 0, baseline = 0, condense = 1;
    };

    void back(int width, int height, double ratio);
    void add(std::initializer_list<double> command);
    void paintArea(const layout::PixelRect &area);
    void paintLabel(int label);
    void paintSegment(int segment);
    void paintShape(int shape);
    void fillDevice(const layout::PixelRect &device, layout::Colour colour);
    const Placement &placement(int label, const layout::PixelRect &textArea);

    const form::MainForm &m_form;
    emscripten::val m_canvas;
    double m_ratio = 0;            // none yet: nothing is painted before setRatio()
    int m_width = 0, m_height = 0; // of the backing store
    std::vector<std::optional<Placement>> m_placements;
    // The drawing commands of the area being painted.
    std::vector<double> m_commands;
};

} // namespace web
