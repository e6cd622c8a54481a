#pragma once

#include "model/signal_table.h"

#include <array>

namespace display {
class MainForm;
class PictureBox;
} // namespace display

namespace zoom {

/// The magnified view of the gate just evaluated: which of its fixed
/// pictures are visible. A value shows the red 1-arrow when it equals 1 and
/// the black 0-arrow otherwise.
class ZoomPanel {
public:
    explicit ZoomPanel(const display::MainForm &form);

    void GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y);
    void GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y);
    void GateNot_Active(model::Signal x);
    void Output(model::Signal z);
    /// Hides the whole panel, its frame Zoom_Focus included.
    void Disable_the_Visual_of_Logic_Gates();

    /// Within a batch the operations only record which pictures are to be
    /// visible; the pictures are shown and hidden once, when the outermost
    /// batch ends. A replay of 49 steps thus changes each picture at most
    /// once instead of at every step.
    class Batch {
    public:
        explicit Batch(ZoomPanel &panel)
            : m_panel(panel)
        {
            ++m_panel.m_batchDepth;
        }
        ~Batch()
        {
            if (--m_panel.m_batchDepth == 0)
                m_panel.apply();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ZoomPanel &m_panel;
    };

private:
    enum Picture {
        InputX0,
        InputX1,
        InputForNot0,
        InputForNot1,
        InputY0,
        InputY1,
        AndGate,
        OrGate,
        NotGate,
        Output0,
        Output1,
        PictureCount
    };

    void show(Picture picture);
    void hide(Picture picture);
    void setVisible(Picture picture, bool visible);
    void showInputs(model::Signal x, model::Signal y);
    void apply();

    const display::MainForm &m_form;
    std::array<display::PictureBox *, PictureCount> m_pictures{};
    std::array<bool, PictureCount> m_visible{}; // as the operations left them
    int m_zoomFocus;
    int m_batchDepth = 0;
};

} // namespace zoom
