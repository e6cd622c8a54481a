#pragma once

#include "model/netlist.h"
#include "model/signal_table.h"

namespace walkthrough {

/// What the step engine asks of the display during a replay.
///
/// The main window implements it; tests implement it with a recorder, and
/// NullDisplay does nothing so that the netlist can run without a window.
class StepDisplay {
public:
    virtual ~StepDisplay() = default;

    /// Hides every highlight circle.
    virtual void INVISIBLECIRCLE() = 0;
    /// Colours the wire group of @p net by @p value (1 red, other dark).
    virtual void Paint_Net(int net, model::Signal value) = 0;
    /// Shows an AND gate in the zoom panel with its two input values.
    virtual void GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) = 0;
    /// Shows an OR gate in the zoom panel with its two input values.
    virtual void GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) = 0;
    /// Shows a NOT gate in the zoom panel with its input value.
    virtual void GateNot_Active(model::Signal x) = 0;
    /// Shows the gate's output value in the zoom panel.
    virtual void Output(model::Signal z) = 0;
    /// Makes the highlight circle of gate @p step visible (step.circle:
    /// CC001..CC048 or Circle_Loop).
    virtual void showCircle(const model::Gate_Step &step) = 0;
    /// Shows the decimal answer and its four low bits.
    virtual void Show_Answer() = 0;
};

/// A display that shows nothing.
class NullDisplay final : public StepDisplay {
public:
    void INVISIBLECIRCLE() override {}
    void Paint_Net(int, model::Signal) override {}
    void GateAnd_Active(model::Signal, model::Signal) override {}
    void GateOr_Active(model::Signal, model::Signal) override {}
    void GateNot_Active(model::Signal) override {}
    void Output(model::Signal) override {}
    void showCircle(const model::Gate_Step &) override {}
    void Show_Answer() override {}
};

} // namespace walkthrough
