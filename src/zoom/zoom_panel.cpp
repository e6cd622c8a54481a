#include "zoom/zoom_panel.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/surface.h"

namespace zoom {

namespace {
void show(display::PictureBox *box)
{
    box->setVisible(true);
}
void hide(display::PictureBox *box)
{
    box->setVisible(false);
}
} // namespace

ZoomPanel::ZoomPanel(const display::MainForm &form)
    : m_form(form)
    , m_inputX0(form.picture("Input_X0"))
    , m_inputX1(form.picture("Input_X1"))
    , m_inputForNot0(form.picture("Input_ForNot0"))
    , m_inputForNot1(form.picture("Input_ForNot1"))
    , m_inputY0(form.picture("Input_Y0"))
    , m_inputY1(form.picture("Input_Y1"))
    , m_andGate(form.picture("And_Gate"))
    , m_orGate(form.picture("Or_Gate"))
    , m_notGate(form.picture("Not_Gate"))
    , m_output0(form.picture("Output_0"))
    , m_output1(form.picture("Output_1"))
    , m_zoomFocus(display::MainForm::shape("Zoom_Focus"))
{
}

void ZoomPanel::showInputs(model::Signal x, model::Signal y)
{
    hide(m_inputForNot0);
    hide(m_inputForNot1);
    if (x == 1) {
        hide(m_inputX0);
        show(m_inputX1);
    } else {
        show(m_inputX0);
        hide(m_inputX1);
    }
    if (y == 1) {
        show(m_inputY1);
        hide(m_inputY0);
    } else {
        show(m_inputY0);
        hide(m_inputY1);
    }
}

void ZoomPanel::GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    hide(m_andGate);
    hide(m_notGate);
    show(m_orGate);
    showInputs(Get_Input_X, Get_Input_Y);
}

void ZoomPanel::GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    hide(m_notGate);
    hide(m_orGate);
    show(m_andGate);
    showInputs(Get_Input_X, Get_Input_Y);
}

void ZoomPanel::GateNot_Active(model::Signal x)
{
    hide(m_orGate);
    hide(m_andGate);
    show(m_notGate);
    hide(m_inputY0);
    hide(m_inputY1);
    hide(m_inputX0);
    hide(m_inputX1);
    if (x == 1) {
        show(m_inputForNot1);
        hide(m_inputForNot0);
    } else {
        hide(m_inputForNot1);
        show(m_inputForNot0);
    }
}

void ZoomPanel::Output(model::Signal z)
{
    if (z == 1) {
        hide(m_output0);
        show(m_output1);
    } else {
        hide(m_output1);
        show(m_output0);
    }
}

void ZoomPanel::Disable_the_Visual_of_Logic_Gates()
{
    m_form.surface().setShapeVisible(m_zoomFocus, false);
    for (display::PictureBox *box :
         {m_inputX0, m_inputX1, m_inputY1, m_inputY0, m_inputForNot0, m_inputForNot1, m_andGate,
          m_orGate, m_notGate, m_output1, m_output0})
        hide(box);
}

} // namespace zoom
