#include "zoom/highlight_circles.h"

#include "display/layout_data.h"
#include "display/surface.h"

namespace zoom {

HighlightCircles::HighlightCircles(display::Surface &surface)
    : m_surface(surface)
{
    for (std::size_t i = 0; i < m_circles.size(); ++i)
        m_circles[i] = display::findShape(display::CircleNames[i]);
}

void HighlightCircles::INVISIBLECIRCLE()
{
    for (int circle : m_circles)
        m_surface.setShapeVisible(circle, false);
}

void HighlightCircles::Show_Circle(std::string_view circle)
{
    for (std::size_t i = 0; i < m_circles.size(); ++i)
        if (display::CircleNames[i] == circle)
            m_surface.setShapeVisible(m_circles[i], true);
}

} // namespace zoom
