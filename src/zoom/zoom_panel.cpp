/*
 * Turns a gate and its signal values into a choice of fixed pictures to show and hide. The choices
 * go through setVisible(), which records the wanted state and touches the picture at once only
 * outside a batch. When the outermost batch ends, apply() brings the pictures to the recorded
 * state. The frame shape is not part of that record: it is hidden on the surface directly, batch
 * or not.
 */
#include "zoom/zoom_panel.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/surface.h"

namespace zoom {

// The pictures must stay in the order of the enum Picture, whose values index both m_pictures and
// m_visible.
ZoomPanel::ZoomPanel(const display::MainForm &form)
    : m_form(form)
    , m_pictures{form.picture("Input_X0"),      form.picture("Input_X1"),
                 form.picture("Input_ForNot0"), form.picture("Input_ForNot1"),
                 form.picture("Input_Y0"),      form.picture("Input_Y1"),
                 form.picture("And_Gate"),      form.picture("Or_Gate"),
                 form.picture("Not_Gate"),      form.picture("Output_0"),
                 form.picture("Output_1")}
    , m_zoomFocus(display::MainForm::shape("Zoom_Focus"))
{
    // The record starts from the present state, so that a batch which touches only some pictures
    // leaves the others as they are.
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        m_visible[i] = !m_pictures[i]->isHidden();
}

void ZoomPanel::setVisible(Picture picture, bool visible)
{
    m_visible[std::size_t(picture)] = visible;
    if (m_batchDepth == 0)
        m_pictures[std::size_t(picture)]->setVisible(visible);
}

void ZoomPanel::show(Picture picture)
{
    setVisible(picture, true);
}

void ZoomPanel::hide(Picture picture)
{
    setVisible(picture, false);
}

void ZoomPanel::apply()
{
    // Equal values mean a mismatch: hidden while true is wanted, or not hidden while false is.
    // Pictures already right are skipped.
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i]->isHidden() == m_visible[i])
            m_pictures[i]->setVisible(m_visible[i]);
}

void ZoomPanel::showInputs(model::Signal x, model::Signal y)
{
    hide(InputForNot0);
    hide(InputForNot1);
    if (x == 1) {
        hide(InputX0);
        show(InputX1);
    } else {
        show(InputX0);
        hide(InputX1);
    }
    if (y == 1) {
        show(InputY1);
        hide(InputY0);
    } else {
        show(InputY0);
        hide(InputY1);
    }
}

void ZoomPanel::GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    hide(AndGate);
    hide(NotGate);
    show(OrGate);
    showInputs(Get_Input_X, Get_Input_Y);
}

void ZoomPanel::GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    hide(NotGate);
    hide(OrGate);
    show(AndGate);
    showInputs(Get_Input_X, Get_Input_Y);
}

void ZoomPanel::GateNot_Active(model::Signal x)
{
    hide(OrGate);
    hide(AndGate);
    show(NotGate);
    // A NOT gate shows its single input with a pair of pictures of its own, so both the X and the
    // Y pair go.
    hide(InputY0);
    hide(InputY1);
    hide(InputX0);
    hide(InputX1);
    if (x == 1) {
        show(InputForNot1);
        hide(InputForNot0);
    } else {
        hide(InputForNot1);
        show(InputForNot0);
    }
}

void ZoomPanel::Output(model::Signal z)
{
    if (z == 1) {
        hide(Output0);
        show(Output1);
    } else {
        hide(Output1);
        show(Output0);
    }
}

void ZoomPanel::Disable_the_Visual_of_Logic_Gates()
{
    m_form.surface().setShapeVisible(m_zoomFocus, false);
    for (Picture picture : {InputX0, InputX1, InputY1, InputY0, InputForNot0, InputForNot1, AndGate,
                            OrGate, NotGate, Output1, Output0})
        hide(picture);
}

} // namespace zoom
