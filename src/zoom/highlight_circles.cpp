/*
 * Looks up the ring shapes once, at construction, so that hiding them all or showing the one of a
 * step needs only array reads and visibility calls on the surface.
 */
#include "zoom/highlight_circles.h"

#include "display/layout_data.h"
#include "display/surface.h"
#include "model/netlist.h"

namespace zoom {

HighlightCircles::HighlightCircles(display::Surface &surface)
    : m_surface(surface)
{
    for (std::size_t i = 0; i < m_circles.size(); ++i)
        m_circles[i] = display::findShape(display::CircleNames[i]);
    for (const model::Gate_Step &row : model::Netlist)
        m_circleOfStep[std::size_t(row.step - 1)] = display::findShape(row.circle);
}

void HighlightCircles::INVISIBLECIRCLE()
{
    for (int circle : m_circles)
        m_surface.setShapeVisible(circle, false);
}

void HighlightCircles::Show_Circle(int step)
{
    // Step 49 reads slot 48; at() throws std::out_of_range for a step outside 1 to 49.
    m_surface.setShapeVisible(m_circleOfStep.at(std::size_t(step - 1)), true);
}

} // namespace zoom
