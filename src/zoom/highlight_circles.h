#pragma once

#include <array>
#include <string_view>

namespace display {
class Surface;
}

namespace zoom {

/// The magenta rings around the 49 gate icons.
class HighlightCircles {
public:
    explicit HighlightCircles(display::Surface &surface);

    /// Hides every circle, CC001 to CC048, then Circle_Loop.
    void INVISIBLECIRCLE();
    /// Shows the circle of gate step @p step (1 to 49).
    void Show_Circle(int step);

private:
    display::Surface &m_surface;
    std::array<int, 49> m_circles{};      // shape positions in hiding order
    std::array<int, 49> m_circleOfStep{}; // shape position of each step's ring
};

} // namespace zoom
