#pragma once

#include "model/signal_table.h"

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

private:
    void showInputs(model::Signal x, model::Signal y);

    const display::MainForm &m_form;
    display::PictureBox *m_inputX0, *m_inputX1, *m_inputForNot0, *m_inputForNot1;
    display::PictureBox *m_inputY0, *m_inputY1;
    display::PictureBox *m_andGate, *m_orGate, *m_notGate, *m_output0, *m_output1;
    int m_zoomFocus;
};

} // namespace zoom
